#include "tests/task_stat.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

std::string FirstLine(const std::string& path) {
  std::ifstream file(path);
  std::string line;
  std::getline(file, line);
  return line;
}

std::string Proc(pid_t pid) { return "/proc/" + std::to_string(pid); }

std::string Task(pid_t pid, pid_t tid) { return Proc(pid) + "/task/" + std::to_string(tid); }

// R running or waiting for a CPU, S asleep, D in a disk's wait, T stopped, Z
// ended: the field after the name, which may hold spaces and brackets.
char State(const std::string& task) {
  const std::string line = FirstLine(task + "/stat");
  const size_t name = line.rfind(')');
  return name == std::string::npos || name + 2 >= line.size() ? 0 : line[name + 2];
}

// Where a thread waits, from its kernel stack ("[<0>] do_sys_poll+0x1a/0x30"
// gives "do_sys_poll"; readable by root only) or its wait channel.
std::string WaitsIn(const std::string& task) {
  std::string where = FirstLine(task + "/stack");
  const size_t start = where.find("] ");
  if (start != std::string::npos) return where.substr(start + 2, where.find('+') - start - 2);
  where = FirstLine(task + "/wchan");
  return where == "0" ? "" : where;
}

}  // namespace

std::vector<pid_t> ThreadsOf(pid_t pid) {
  std::vector<pid_t> threads;
  std::error_code error;
  for (const auto& task : std::filesystem::directory_iterator(Proc(pid) + "/task", error)) {
    threads.push_back(static_cast<pid_t>(std::strtol(task.path().filename().c_str(), nullptr, 10)));
  }
  return threads;
}

TaskTimes ReadTimes(pid_t pid, pid_t tid) {
  const std::string task = Task(pid, tid);
  TaskTimes times;
  std::ifstream schedstat(task + "/schedstat");
  if (!(schedstat >> times.ran >> times.waited)) return {};
  times.state = State(task);
  return times;
}

std::vector<pid_t> TreeOf(pid_t pid) {
  std::vector<pid_t> tree = {pid};
  for (size_t i = 0; i < tree.size(); ++i) {
    // Each thread's own children: any of them may have started one.
    for (pid_t tid : ThreadsOf(tree[i])) {
      std::ifstream listed(Task(tree[i], tid) + "/children");
      for (pid_t child; listed >> child;) tree.push_back(child);
    }
  }
  return tree;
}

std::string Described(pid_t pid) {
  const std::string name = FirstLine(Proc(pid) + "/comm");
  const std::string said = (name.empty() ? "gone" : name) + " (" + std::to_string(pid) + ")";
  std::string threads;
  for (pid_t tid : ThreadsOf(pid)) {
    const std::string task = Task(pid, tid);
    const char state = State(task);
    if (!state) continue;
    const std::string where = WaitsIn(task);
    threads +=
        (threads.empty() ? "" : ", ") + FirstLine(task + "/comm") + " " + state + (where.empty() ? "" : " in " + where);
  }
  return threads.empty() ? said : said + " [" + threads + "]";
}
