/*
 * Spawns a program with its standard output sent to a file, then polls it without blocking.
 */
#include "platform/desktop/child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace ladle {

std::optional<ChildProcess> ChildProcess::start(std::vector<std::string> command, const std::filesystem::path& output) {
  std::vector<char*> arguments;
  for (std::string& argument : command) arguments.push_back(argument.data());
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t id = 0;
  const int error = posix_spawnp(&id, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return error ? std::nullopt : std::optional(ChildProcess(id));
}

std::optional<int> ChildProcess::exitStatus() {
  // waitpid gives 0 while the child runs. Once it is reaped its status cannot be fetched again, so
  // the answer is kept.
  if (int status = -1; !status_ && waitpid(id_, &status, WNOHANG) != 0) {
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  return status_;
}

void ChildProcess::terminate() {
  // Checking first avoids signalling an id that was already reaped and may belong to another
  // process.
  if (!exitStatus()) kill(id_, SIGTERM);
}

}  // namespace ladle
