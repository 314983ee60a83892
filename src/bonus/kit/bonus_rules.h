#pragma once

#include <array>
#include <string_view>

#include "framework/game_main_controller.h"

namespace ladle {

/// How the gather driver of one game works its step clips.
struct GatherRules {
  enum class TaskBoxToEnd { Always, UnlessFirstArmed, Never };

  bool drivesStepMC = false;  ///< handed the main clip, it drives its child `stepMC`
  bool handHint = true;       ///< the clip's `hands` follow the game's hand-hint flag
  std::string_view taskBox = "IndexBox";
  bool alwaysArmsFirst = false;  ///< the first product is asked for at the start, whatever the argument
  TaskBoxToEnd taskBoxToEnd = TaskBoxToEnd::Always;
  bool endsByScript = true;         ///< the last frame ends the step however it is reached, not only by the driver
  bool answersArrows = true;        ///< a press on the game's arrow plays the clip on
  bool pressSoundOnAnyClip = true;  ///< otherwise only a press on a cut point sounds
  bool tracesPoints = true;         ///< a press in a group of cut points starts a dotted-path trace
  bool fillsBar = true;             ///< the end fills the bar ("MENU_CHANGE" with "add")
  bool stopsWhenDisposed = true;
};

/// The framework's clips as one game places them on its step clips: their symbols in the game's folder, and how
/// they differ. An empty name is a clip that the game does not have.
struct ClipRules {
  std::string_view bar = "ProgressBar";  ///< the progress clip, 100 frames
  bool barLogs = false;                  ///< notes each new value and total
  bool barRestsAtFirst = false;          ///< stands on its frame 1 until a value moves it
  std::string_view point = "CutPoint";   ///< a point of a traced figure
  std::string_view blankArrow;           ///< the arrow that the gather driver answers
  std::string_view tapArrow;             ///< the framework's arrow, which plays its clip on itself
  bool tapArrowAnnounces = false;        ///< and announces "NEXT_FRAME"
  double cutLine = 0;                    ///< the width of `BaseCut`'s stroke; 0: no cut
  bool hasArrowCut = false;              ///< the four-point cut
  bool circleFollowsPath = false;        ///< the circle is a path to follow, not points to pass
  bool circleCountsItself = false;       ///< a circle counts once itself and once as it lets the step go on
  bool hasTraceCut = false;              ///< the trace clip `Cut`
};

/// How a game's timeline steps and drop catching work.
struct StepKindRules {
  bool timelineStopsAtEnd = false;   ///< the timeline step stops its clip on the last frame
  bool timelinePressOnClip = false;  ///< press sounds answer presses on the clip only, each time
  double catchReach = 90;            ///< how near the box must be to the drop, sideways
  int catchSound = 47;
  bool dropFlickers = true;  ///< every third catch shows the drop's second frame
};

/// The four bonus games, written once: everything in which they differ.
struct BonusRules {
  std::string_view game;    ///< its id, its bus and its store
  std::string_view folder;  ///< of its symbols
  std::string_view entry;   ///< library symbols
  std::string_view mainClip;
  std::string_view menuClip;
  int stepCount = 0;  ///< the finale's number
  int finaleFrame = 0;
  StepRules steps;  ///< saving and the closing frame
  std::string_view music;
  std::string_view effect35;
  bool startsMusicEachVisit = false;  ///< the controller gets the music ready at each visit, not once a run
  bool stepsLoopClips = false;        ///< sound cues also step the clip's `sfxLoop` children by hand
  bool cuesOnFirstStep = false;       ///< the controller arms the cues of frame 1's `stepMC`
  bool moreGamesByBus = false;        ///< the main clip's More games posts "moreGame" instead of acting at once
  bool handHint = true;               ///< the game has a hand-hint flag, raised by `animateNext`
  bool dragSounds = false;            ///< the drag handler sounds a drag, instead of hiding and showing the hint
  bool dropsOnlyWhileStill = false;   ///< a drop on the target while the clip plays counts as a miss
  bool replaysOnce = false;           ///< the finale answers only the first press on Replay
  bool tapEndsLater = false;          ///< the tap step bounces from its start and ends a moment after the last tap
  std::string_view startRequest;      ///< what the start step posts: "nextGame" 1 or "loadLastGame" 0
  GatherRules gather;
  StepKindRules kinds;
  ClipRules clips;
};

inline constexpr GatherRules kPavolenGather{};

inline constexpr std::array<BonusRules, 4> kBonusGames{{
    {
        .game = "millory",
        .folder = "bonus/millory",
        .entry = "bonus/Millory_main",
        .mainClip = "bonus/millory/McMainMLY",
        .menuClip = "bonus/millory/oMenuMLY",
        .stepCount = 9,
        .finaleFrame = 10,
        .steps = {.saving = StepRules::Saving::Following, .closingFrame = 11},
        .music = "Sfx_bgMusic",
        .effect35 = "Sfx_foam",
        .startsMusicEachVisit = true,
        .stepsLoopClips = true,
        .cuesOnFirstStep = true,
        .moreGamesByBus = true,
        .handHint = false,
        .dragSounds = true,
        .dropsOnlyWhileStill = true,
        .tapEndsLater = true,
        .startRequest = "nextGame",
        .gather = {.drivesStepMC = true,
                   .handHint = false,
                   .taskBox = "tsk_mc",
                   .alwaysArmsFirst = true,
                   .taskBoxToEnd = GatherRules::TaskBoxToEnd::Never,
                   .endsByScript = false,
                   .pressSoundOnAnyClip = false,
                   .tracesPoints = false,
                   .fillsBar = false,
                   .stopsWhenDisposed = false},
        .clips = {.bar = "ProgressBarMLY", .blankArrow = "BlankArrowMLY", .cutLine = 3, .circleCountsItself = true},
    },
    {
        .game = "gantrel",
        .folder = "bonus/gantrel",
        .entry = "bonus/gantrel_Main",
        .mainClip = "bonus/gantrel/McMainGNT",
        .menuClip = "bonus/gantrel/oMenuGNT",
        .stepCount = 11,
        .finaleFrame = 12,
        .steps = {.saving = StepRules::Saving::Current},
        .music = "BgMusicGNT",
        .effect35 = "Sfx_foam2",
        .startRequest = "loadLastGame",
        .gather = {.taskBoxToEnd = GatherRules::TaskBoxToEnd::UnlessFirstArmed},
        .kinds = {.timelineStopsAtEnd = true},
        .clips = {.bar = "ProgressBarGNT",
                  .barLogs = true,
                  .blankArrow = "BlankArrow",
                  .tapArrow = "Arrow",
                  .tapArrowAnnounces = true,
                  .cutLine = 5,
                  .hasArrowCut = true,
                  .circleFollowsPath = true},
    },
    {
        .game = "roswind",
        .folder = "bonus/roswind",
        .entry = "bonus/roswind_Main",
        .mainClip = "bonus/roswind/McMainRSW",
        .menuClip = "bonus/roswind/oMenuRSW",
        .stepCount = 10,
        .finaleFrame = 11,
        .steps = {.saving = StepRules::Saving::Current},
        .music = "BgMusic_roswind",
        .effect35 = "Sfx_foam2",
        .replaysOnce = true,
        .startRequest = "loadLastGame",
        .gather = {.alwaysArmsFirst = true, .taskBoxToEnd = GatherRules::TaskBoxToEnd::Never, .answersArrows = false},
        .kinds = {.timelinePressOnClip = true, .catchReach = 60, .catchSound = 50, .dropFlickers = false},
        .clips = {.barRestsAtFirst = true, .point = "CutPoint1", .tapArrow = "Arrow", .hasTraceCut = true},
    },
    {
        .game = "pavolen",
        .folder = "bonus/pavolen",
        .entry = "bonus/IceCream_Main",
        .mainClip = "bonus/pavolen/McMainPVL",
        .menuClip = "bonus/pavolen/oMenuPVL",
        .stepCount = 10,
        .finaleFrame = 11,
        .steps = {.saving = StepRules::Saving::Current, .closingFrame = 12},
        .music = "BgMusicPVL",
        .effect35 = "Sfx_foam2",
        .startRequest = "loadLastGame",
        .gather = kPavolenGather,
        .clips = {.bar = "ProgressBarPVL",
                  .barLogs = true,
                  .blankArrow = "BlankArrowPVL",
                  .cutLine = 5,
                  .hasArrowCut = true,
                  .circleFollowsPath = true},
    },
}};

/// The rules of a game by its id.
const BonusRules& bonusRules(std::string_view game);

}  // namespace ladle
