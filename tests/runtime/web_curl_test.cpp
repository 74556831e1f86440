// Desktop web requests against a small HTTP server on the loopback address.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

#include "runtime/core/world.h"
#include "runtime/draw/canvas.h"
#include "runtime/services/platform.h"
#include "runtime/services/url_parts.h"
#include "runtime/services/web_curl.h"

using namespace rt;

namespace {

// Answers every connection with one canned response, or never answers when it is empty.
class LoopbackServer {
 public:
  // address: one of the loopback network's, 127.0.0.1 unless another is given.
  explicit LoopbackServer(std::string response, const char* address = "127.0.0.1")
      : response_(std::move(response)) {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays 0, so bind picks a free one and getsockname reads back which.
    sockaddr_in a{};
    a.sin_family = AF_INET;
    ::inet_pton(AF_INET, address, &a.sin_addr);
    ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::listen(fd_, 8);
    socklen_t len = sizeof a;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
    // The thread starts last. By now the socket listens and port_ is set, and mutex_, lines_ and
    // held_, which are declared after thread_, have been built.
    thread_ = std::thread([this] { serve(); });
  }
  ~LoopbackServer() {
    // The order matters: serve uses fd_ and held_ without a lock, so both may be touched here only
    // after the join. An idle serve notices stop_ within its 50 ms poll.
    stop_ = true;
    thread_.join();
    for (int c : held_) ::close(c);
    ::close(fd_);
  }
  std::string url(const std::string& path) const {
    // The host is fixed, so a server on another loopback address must be reached through port()
    // instead.
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }
  int port() const { return port_; }
  // Returns a copy taken under the lock, since the server thread may be adding lines meanwhile.
  std::vector<std::string> requestLines() {
    std::lock_guard<std::mutex> lock(mutex_);
    return lines_;
  }

 private:
  void serve() {
    for (int i = 0; i < 400 && !stop_; ++i) {  // at most 20 s
      pollfd p{fd_, POLLIN, 0};
      if (::poll(&p, 1, 50) <= 0) continue;
      int c = ::accept(fd_, nullptr, nullptr);
      if (c < 0) continue;
      std::string request;
      char buf[1024];
      // A request may arrive in pieces, so reading goes on to the blank line that ends the
      // headers. A GET has no body to wait for.
      while (request.find("\r\n\r\n") == std::string::npos) {
        ssize_t n = ::recv(c, buf, sizeof buf, 0);
        if (n <= 0) break;
        request.append(buf, static_cast<size_t>(n));
      }
      {
        std::lock_guard<std::mutex> lock(mutex_);
        // The line is recorded before the response goes out, so a client that has its answer can
        // count on finding its request in requestLines.
        lines_.push_back(request.substr(0, request.find("\r\n")));
      }
      if (response_.empty()) {
        // The connection stays open and unanswered until the destructor closes it, which leaves
        // the client waiting.
        held_.push_back(c);
        continue;
      }
      ::send(c, response_.data(), response_.size(), MSG_NOSIGNAL);
      ::close(c);
    }
  }

  std::string response_;
  int fd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
  std::mutex mutex_;
  std::vector<std::string> lines_;
  std::vector<int> held_;
};

// Content-Length is taken from the body so the client knows where it ends; the server closes after
// one response, as the header announces.
std::string httpResponse(const std::string& status, const std::string& body) {
  return "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) +
         "\r\nConnection: close\r\n\r\n" + body;
}

// Points the probe at the running test's list. SetUp sets it before creating the probe, so it is
// never null when a reply arrives.
std::vector<WebReply>* replies = nullptr;

class WebClockProbe : public Instance {
 public:
  void onWebReply(const WebReply& r) override { replies->push_back(r); }
};

struct CurlWeb : ::testing::Test {
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("hotel_curl_" + std::to_string(getpid()));
  Platform platform = makeFakePlatform(dir.string(), 0);
  NullCanvas canvas;
  // Built from platform and canvas, so it must stay declared after them.
  World world{platform, canvas};
  std::vector<WebReply> got;
  void SetUp() override {
    replies = &got;
    world.create<WebClockProbe>(0, 0, 0);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  // Steps the world until n replies arrived; the deadline only stops a broken run.
  void waitFor(size_t n) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // n is the total since the test began, not the number still to come, so successive calls pass
    // 1, 2, 3. On a missed deadline this just returns, and the caller's size check fails.
    while (got.size() < n && std::chrono::steady_clock::now() < deadline) {
      world.step();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
};

}  // namespace

TEST_F(CurlWeb, FinishedRequestReachesTheMainLoopWithItsBody) {
  LoopbackServer server(httpResponse("200 OK", R"({"formatted":"2024-01-02 03:04:05"})"));
  // Declared after the server, so it is destroyed first, while the server is still there.
  CurlWebGetRequest web(world);
  web.get(server.url("/v2.1/get-time-zone?key=abc&format=json&by=zone&zone=America/Chicago"));
  waitFor(1);
  ASSERT_EQ(got.size(), 1u);
  // Success is reported as status 0, not as HTTP's 200.
  EXPECT_EQ(got[0].status, 0);
  EXPECT_EQ(got[0].body, R"({"formatted":"2024-01-02 03:04:05"})");
  EXPECT_EQ(server.requestLines().at(0),
            "GET /v2.1/get-time-zone?key=abc&format=json&by=zone&zone=America/Chicago HTTP/1.1");
}

TEST_F(CurlWeb, SeveralRequestsInFlightAllAnswer) {
  LoopbackServer server(httpResponse("200 OK", "{}"));
  CurlWebGetRequest web(world);
  // All five start before the world is stepped. Their order of arrival is not checked.
  for (int i = 0; i < 5; ++i) web.get(server.url("/t" + std::to_string(i)));
  waitFor(5);
  ASSERT_EQ(got.size(), 5u);
  for (const auto& r : got) EXPECT_EQ(r.status, 0);
}

TEST_F(CurlWeb, FailuresArriveWithANonzeroStatusAndNoBody) {
  LoopbackServer server(httpResponse("404 Not Found", "missing"));
  int closedPort;
  {
    // Takes a free port and gives it up at the end of the block, which leaves a port where nothing
    // is expected to listen.
    LoopbackServer gone("x");
    closedPort = std::stoi(gone.url("").substr(17));
  }
  CurlWebGetRequest web(world);
  // Each request is waited for before the next starts, so the index in got matches the order of
  // the calls.
  web.get(server.url("/nothing"));
  waitFor(1);
  web.get("http://127.0.0.1:" + std::to_string(closedPort) + "/");
  waitFor(2);
  web.get("file:///etc/passwd");  // only http and https are fetched
  waitFor(3);
  ASSERT_EQ(got.size(), 3u);
  // An HTTP error keeps its own code and its body, here "missing", is dropped. The refused
  // connection and the file address just need some nonzero status.
  EXPECT_EQ(got[0].status, 404);
  EXPECT_EQ(got[0].body, "");
  EXPECT_NE(got[1].status, 0);
  EXPECT_NE(got[2].status, 0);
  EXPECT_EQ(got[2].body, "");
}

// The time is all that is fetched: a body past 16 KB fails instead of growing.
TEST_F(CurlWeb, ABodyLongerThan16KBFails) {
  // This is exactly the limit of 16384 bytes and must pass; the second server sends 16385, and
  // then not even the part that fits is handed over.
  const std::string fits(maxWebReplyBytes, 'x');
  LoopbackServer fitting(httpResponse("200 OK", fits));
  LoopbackServer tooLong(httpResponse("200 OK", fits + "x"));
  CurlWebGetRequest web(world);
  web.get(fitting.url("/time"));
  waitFor(1);
  web.get(tooLong.url("/time"));
  waitFor(2);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(maxWebReplyBytes, 16u * 1024);
  EXPECT_EQ(got[0].status, 0);
  EXPECT_EQ(got[0].body.size(), maxWebReplyBytes);
  EXPECT_NE(got[1].status, 0);
  EXPECT_EQ(got[1].body, "");
}

// A request the server never answers must not hold up shutdown until its time-out,
// and nothing reaches the world after the service is gone.
TEST_F(CurlWeb, DestroyingStopsARequestInFlight) {
  LoopbackServer server("");
  {
    CurlWebGetRequest web(world);
    web.get(server.url("/hang"));
    // Waits up to 200 times 5 ms, one second, for the request to arrive. Otherwise the service
    // might be destroyed before anything was in flight.
    for (int i = 0; i < 200 && server.requestLines().empty(); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_EQ(server.requestLines().size(), 1u);
  }
  // A reply left behind would be delivered by this step.
  world.step();
  EXPECT_TRUE(got.empty());
}

// The host an address is judged by is the host the request reaches: the reading of the
// URL and the connection are libcurl's both, for addresses other readers take otherwise.
TEST_F(CurlWeb, AnAddressReachesTheHostItIsReadAs) {
  LoopbackServer one(httpResponse("200 OK", "{}"));
  LoopbackServer two(httpResponse("200 OK", "{}"), "127.0.0.2");
  const std::string p1 = std::to_string(one.port()), p2 = std::to_string(two.port());
  struct Case {
    std::string url;
    const char* host;
  };
  // In the third address all before the @ is user name and password, so the host is 127.0.0.2. The
  // first two are read the same way despite the backslash. 127.1 and 0x7f000001 are short and
  // hexadecimal forms of 127.0.0.1.
  const Case cases[] = {
      {"http://localhost\\@127.0.0.2:" + p2 + "/t", "127.0.0.2"},
      {"http://127.0.0.1:" + p1 + "\\@127.0.0.2:" + p2 + "/t", "127.0.0.2"},
      {"http://127.0.0.1:" + p1 + "@127.0.0.2:" + p2 + "/t", "127.0.0.2"},
      {"http://127.1:" + p1 + "/t", "127.0.0.1"},
      {"http://0x7f000001:" + p1 + "/t", "127.0.0.1"},
  };
  // Running totals per server. Each case raises one of them, and comparing both shows that the
  // other server was not contacted.
  size_t reached1 = 0, reached2 = 0;
  CurlWebGetRequest web(world);
  for (const Case& k : cases) {
    const auto read = readUrl(k.url);
    ASSERT_TRUE(read.has_value()) << k.url;
    EXPECT_EQ(read->host, k.host) << k.url;
    web.get(k.url);
    // The size is read before the wait begins, so this waits for exactly one more reply.
    waitFor(got.size() + 1);
    ASSERT_EQ(got.back().status, 0) << k.url;
    (std::string(k.host) == "127.0.0.2" ? reached2 : reached1) += 1;
    EXPECT_EQ(one.requestLines().size(), reached1) << k.url;
    EXPECT_EQ(two.requestLines().size(), reached2) << k.url;
  }
}
