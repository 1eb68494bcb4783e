// Makes file writes of this process fail while it lives, also for root
// (who writes into read-only folders): the file-size limit is lowered, so a
// write past `bytes` fails with EFBIG (its signal ignored).
#pragma once

#include <csignal>
#include <sys/resource.h>

class TWriteLimit {
 public:
  explicit TWriteLimit(rlim_t bytes) {
    m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &m_old);
    rlimit limit = m_old;
    limit.rlim_cur = bytes;
    m_set = setrlimit(RLIMIT_FSIZE, &limit) == 0;
  }
  ~TWriteLimit() {
    setrlimit(RLIMIT_FSIZE, &m_old);
    std::signal(SIGXFSZ, m_oldHandler);
  }
  bool active() const { return m_set; }

 private:
  rlimit m_old{};
  void (*m_oldHandler)(int) = nullptr;
  bool m_set = false;
};
