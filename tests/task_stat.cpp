#include "tests/task_stat.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

std::string FirstLine(const std::string& path) {
  std::ifstream file(path);
  std::string line;
  std::getline(file, line);
  return line;
}

TaskStat Read(const std::string& path) {
  const std::string line = FirstLine(path);
  const size_t name = line.rfind(')');
  if (name == std::string::npos) return {};
  // Past the name, which may hold spaces and brackets: the state, then utime,
  // stime, cutime and cstime as the 12th to 15th fields.
  std::istringstream fields(line.substr(name + 1));
  TaskStat stat;
  std::string field;
  for (int i = 1; i <= 15 && fields >> field; ++i) {
    if (i == 1) stat.state = field[0];
    if (i == 12 || i == 13) stat.ticks += std::stol(field);
    if (i == 14 || i == 15) stat.reaped += std::stol(field);
  }
  return stat;
}

std::string Proc(pid_t pid) { return "/proc/" + std::to_string(pid); }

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

TaskStat ReadTask(pid_t pid, pid_t tid) { return Read(Proc(pid) + "/task/" + std::to_string(tid) + "/stat"); }

TaskStat ReadProcess(pid_t pid) { return Read(Proc(pid) + "/stat"); }

bool OtherThreadBusy(pid_t pid) {
  std::error_code error;
  for (const auto& task : std::filesystem::directory_iterator(Proc(pid) + "/task", error)) {
    if (task.path().filename() != std::to_string(pid) && Read(task.path().string() + "/stat").Busy()) return true;
  }
  return false;
}

std::vector<pid_t> TreeOf(pid_t pid) {
  std::vector<pid_t> tree = {pid};
  for (size_t i = 0; i < tree.size(); ++i) {
    std::error_code error;
    // Each thread's own children: any of them may have started one.
    for (const auto& task : std::filesystem::directory_iterator(Proc(tree[i]) + "/task", error)) {
      std::ifstream listed(task.path() / "children");
      for (pid_t child; listed >> child;) tree.push_back(child);
    }
  }
  return tree;
}

long TicksPerSecond() { return sysconf(_SC_CLK_TCK); }

std::string Described(pid_t pid) {
  const std::string proc = Proc(pid);
  const std::string name = FirstLine(proc + "/comm");
  const std::string said = (name.empty() ? "gone" : name) + " (" + std::to_string(pid) + ")";
  std::error_code error;
  std::string threads;
  for (const auto& task : std::filesystem::directory_iterator(proc + "/task", error)) {
    const TaskStat stat = Read(task.path().string() + "/stat");
    if (!stat.state) continue;
    const std::string where = WaitsIn(task.path().string());
    threads += (threads.empty() ? "" : ", ") + FirstLine(task.path().string() + "/comm") + " " + stat.state +
               (where.empty() ? "" : " in " + where);
  }
  return threads.empty() ? said : said + " [" + threads + "]";
}
