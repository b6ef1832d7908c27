#pragma once

#include <ctime>

namespace kandoria::playtest {

class Stopwatch {
 public:
  // The thread's own processor time, which other work on the machine does not inflate.
  static Stopwatch of_thread() { return Stopwatch(CLOCK_THREAD_CPUTIME_ID); }
  static Stopwatch of_wall() { return Stopwatch(CLOCK_MONOTONIC); }

  [[nodiscard]] double milliseconds() const { return now() - start_; }

 private:
  explicit Stopwatch(clockid_t clock) : clock_(clock), start_(now()) {}

  [[nodiscard]] double now() const {
    timespec time{};
    clock_gettime(clock_, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
  }

  clockid_t clock_;
  double start_;
};

}  // namespace kandoria::playtest
