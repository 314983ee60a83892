#pragma once

namespace ladle {

class Clip;
class SoundManager;

/// Frame-label sound cues: a step clip sounds effect n whenever it shows a frame labelled "w" followed by n.
struct SoundAttacher {
  /// With `loopClips`, the clip's children named "sfxLoop..." are also stepped by hand, one frame a tick while
  /// they are fully shown, sounding the cues of their own labels. Does nothing without a clip.
  static void SetSfxForMc(Clip* mc, SoundManager& sounds, bool loopClips);
};

}  // namespace ladle
