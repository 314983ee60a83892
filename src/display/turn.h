#pragma once

#include <functional>
#include <memory>
#include <string_view>

/// A turn is one script, handler or timer with all that it calls. Whatever is removed during a turn stays in memory
/// until the outermost turn ends, which is what lets a handler remove its own clip.
namespace ladle::turn {

/// Runs `work` as a turn. An exception ends only this piece of work, and goes to the fault handler.
void run(const std::function<void()>& work);
/// Queues work for the end of the outermost turn.
void afterwards(std::function<void()> work);
/// Keeps an object until the end of the outermost turn.
void bury(std::shared_ptr<void> object);
/// Ends now what was queued or buried outside any turn.
void settle();

/// Without a handler, exceptions pass on to the caller.
void setFaultHandler(std::function<void(std::string_view)> handler);

}  // namespace ladle::turn
