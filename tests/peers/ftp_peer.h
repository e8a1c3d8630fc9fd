#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace peers {

// A file server on loopback that speaks as much FTP as a store needs: one
// account, folders, binary or text type, passive data connections (EPSV and
// PASV) and STOR. Active mode is refused. It keeps what it was sent.
class FtpPeer {
 public:
  struct Stored {
    std::vector<std::uint8_t> bytes;
    bool binary = false;   // TYPE I was in force
    bool passive = false;  // the data came over a passive connection
  };

  FtpPeer(std::string user, std::string password) : user_(std::move(user)), password_(std::move(password)) {
    control_ = Listen(control_port_);
    thread_ = std::thread([this] { Serve(); });
  }
  ~FtpPeer() {
    stop_ = true;
    ::shutdown(control_, SHUT_RDWR);
    ::close(control_);
    if (thread_.joinable()) thread_.join();
    // Clients may keep their control connections open; the sessions end with them.
    {
      const std::lock_guard lock(mutex_);
      for (const int session : sessions_) ::shutdown(session, SHUT_RDWR);
    }
    for (std::thread& session : session_threads_) session.join();
    for (const int session : sessions_) ::close(session);
  }
  FtpPeer(const FtpPeer&) = delete;
  FtpPeer& operator=(const FtpPeer&) = delete;

  int port() const { return control_port_; }
  // The files stored so far by "folder/name".
  std::map<std::string, Stored> Files() const {
    const std::lock_guard lock(mutex_);
    return files_;
  }
  // The logins refused so far.
  int Refused() const { return refused_; }

 private:
  static int Listen(int& port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    const int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    at.sin_port = 0;
    ::bind(fd, reinterpret_cast<sockaddr*>(&at), sizeof at);
    ::listen(fd, 4);
    socklen_t length = sizeof at;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&at), &length);
    port = ntohs(at.sin_port);
    return fd;
  }
  static void Say(int fd, const std::string& line) {
    const std::string out = line + "\r\n";
    (void)::send(fd, out.data(), out.size(), MSG_NOSIGNAL);
  }
  // One command line without its line end; false when the client has gone.
  static bool ReadLine(int fd, std::string& line) {
    line.clear();
    char c = 0;
    while (::recv(fd, &c, 1, 0) == 1) {
      if (c == '\n') {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        return true;
      }
      line += c;
    }
    return false;
  }

  // Each client on its own thread: one may hold its connection while another stores.
  void Serve() {
    while (!stop_) {
      const int client = ::accept(control_, nullptr, nullptr);
      if (client < 0) return;
      const std::lock_guard lock(mutex_);
      sessions_.push_back(client);
      // Closed by the destructor only, so no number is closed twice.
      session_threads_.emplace_back([this, client] { Session(client); });
    }
  }

  void Session(int fd) {
    Say(fd, "220 development file server");
    std::string line;
    std::string user;
    bool signedIn = false;
    bool binary = false;
    std::string folder;
    int data = -1;
    while (ReadLine(fd, line)) {
      const std::string verb = line.substr(0, line.find(' '));
      const std::string arg = line.find(' ') == std::string::npos ? "" : line.substr(line.find(' ') + 1);
      if (verb == "USER") {
        user = arg;
        Say(fd, "331 password please");
      } else if (verb == "PASS") {
        signedIn = user == user_ && arg == password_;
        if (!signedIn) ++refused_;
        Say(fd, signedIn ? "230 signed in" : "530 login incorrect");
      } else if (verb == "QUIT") {
        Say(fd, "221 bye");
        break;
      } else if (!signedIn) {
        Say(fd, "530 sign in first");
      } else if (verb == "PWD") {
        Say(fd, "257 \"/\"");
      } else if (verb == "CWD") {
        folder = arg == "/" ? "" : arg;
        Say(fd, "250 folder changed");
      } else if (verb == "MKD") {
        Say(fd, "257 \"" + arg + "\" made");
      } else if (verb == "TYPE") {
        binary = arg == "I";
        Say(fd, "200 type set");
      } else if (verb == "EPSV" || verb == "PASV") {
        if (data >= 0) ::close(data);
        int dataPort = 0;
        data = Listen(dataPort);
        Say(fd, verb == "EPSV" ? "229 passive (|||" + std::to_string(dataPort) + "|)"
                               : "227 passive (127,0,0,1," + std::to_string(dataPort / 256) + "," +
                                     std::to_string(dataPort % 256) + ")");
      } else if (verb == "STOR") {
        if (data < 0) {
          Say(fd, "425 no data connection");
          continue;
        }
        Say(fd, "150 send the file");
        Stored stored{{}, binary, true};
        const int conn = ::accept(data, nullptr, nullptr);
        char buffer[4096];
        for (ssize_t n; conn >= 0 && (n = ::recv(conn, buffer, sizeof buffer, 0)) > 0;) {
          stored.bytes.insert(stored.bytes.end(), buffer, buffer + n);
        }
        if (conn >= 0) ::close(conn);
        ::close(data);
        data = -1;
        {
          const std::lock_guard lock(mutex_);
          files_[folder.empty() ? arg : folder + "/" + arg] = std::move(stored);
        }
        Say(fd, "226 stored");
      } else {
        Say(fd, "502 not here");
      }
    }
    if (data >= 0) ::close(data);
  }

  const std::string user_;
  const std::string password_;
  int control_port_ = 0;
  int control_ = -1;
  std::atomic<bool> stop_{false};
  std::atomic<int> refused_{0};
  std::vector<int> sessions_;
  std::vector<std::thread> session_threads_;
  mutable std::mutex mutex_;
  std::map<std::string, Stored> files_;
  std::thread thread_;
};

}  // namespace peers
