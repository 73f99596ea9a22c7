#include "server/wire/HttpListener.h"

#include <linux/sockios.h>
#include <netinet/tcp.h>
#include <sys/ioctl.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <boost/asio/dispatch.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/v6_only.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <filesystem>
#include <limits>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

namespace heartroom::server {
namespace {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = net::ip::tcp;

/// They accept, read and write. Commands take the database one at a time, and more threads only
/// contend for the queue of ready connections.
constexpr int kThreads = 4;
/// They run the commands, apart from the reading and writing, so that a command slow to answer
/// holds up no other peer's bytes.
constexpr int kCommandThreads = 8;
/// The request line and the headers. The game sends about 150 bytes of them.
constexpr std::uint32_t kLongestHeader = 8 * 1024;
constexpr int kMostHeaderLines = 64;
constexpr unsigned kHttp11 = 11;
constexpr std::size_t kDrainChunk = 16 * 1024;
/// How long the listener waits before it first looks again whether a written reply has left the
/// kernel's queue, and at most between two looks. The wait doubles at each look: an ordinary peer
/// takes the reply within a round trip or two, one that reads slowly frees its place at most this
/// late.
constexpr auto kFirstLook = std::chrono::milliseconds(1);
constexpr auto kLongestLook = std::chrono::milliseconds(250);
/// An accept that failed, say for want of descriptors, is tried again after this and not at once.
constexpr auto kAcceptPause = std::chrono::milliseconds(50);
/// Descriptors kept free of connections for what the process opens after the listener: the
/// database's temporary files, a game's pictures, sounds and requests to its own server.
constexpr int kSpareDescriptors = 64;

/// What the process holds now; none where the system does not say.
int descriptors_open() {
  std::error_code error;
  const auto open = std::distance(std::filesystem::directory_iterator("/proc/self/fd", error),
                                  std::filesystem::directory_iterator());
  return static_cast<int>(open);
}

/// How many connections the limit of open files leaves room for beside what is open already, such
/// as the database and its logs, the log file and all that a game running the server holds; at
/// least one. A new descriptor takes the lowest free number, so only their count matters.
int connection_room() {
  rlimit files{};
  if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == RLIM_INFINITY) {
    return std::numeric_limits<int>::max();
  }
  const auto room = static_cast<long long>(files.rlim_cur) - descriptors_open() - kSpareDescriptors;
  return static_cast<int>(std::clamp<long long>(room, 1, std::numeric_limits<int>::max()));
}

/// Errors after which the peer is told nothing: it is gone, too slow, or sends too much header.
bool ends_silently(const beast::error_code& error) {
  return error.category() != http::make_error_code(http::error::bad_target).category() ||
         error == http::error::end_of_stream || error == http::error::partial_message ||
         error == http::error::header_limit;
}

/// Whether all that was written on the socket, its end included, has reached the peer, which
/// acknowledged it, or the peer has reset the connection: in either case the kernel holds nothing
/// of it any more. True too where the system does not say.
bool all_sent(tcp::socket& socket) {
  int queued = 0;
  if (::ioctl(socket.native_handle(), SIOCOUTQ, &queued) != 0 || queued <= 0) return true;
  tcp_info info{};
  socklen_t size = sizeof info;
  return ::getsockopt(socket.native_handle(), IPPROTO_TCP, TCP_INFO, &info, &size) != 0 ||
         info.tcpi_state == TCP_CLOSE;
}

/// Reads one request straight into the handler's form. The parser takes the header once it is
/// whole, or too long; then this refuses it past its line cap.
class RequestReader : public http::basic_parser<true> {
 public:
  RequestReader(std::string peer_address, std::size_t longest_body) {
    request.peer_address = std::move(peer_address);
    header_limit(kLongestHeader);
    body_limit(longest_body);
  }

  HttpRequest request;
  /// The peer waits for a word before it sends its body.
  bool awaits_go_on = false;

 private:
  void on_request_impl(http::verb method, beast::string_view, beast::string_view target, int,
                       beast::error_code&) override {
    request.is_post = method == http::verb::post;
    request.path = std::string(target.substr(0, target.find('?')));
  }

  void on_response_impl(int, beast::string_view, int, beast::error_code&) override {}

  // The first of repeated fields counts.
  void on_field_impl(http::field name, beast::string_view, beast::string_view value,
                     beast::error_code& error) override {
    if (++lines_ > kMostHeaderLines) {
      error = http::error::header_limit;
    } else if (name == http::field::host && !request.host) {
      request.host = std::string(value);
    } else if (name == http::field::content_type && !content_type_seen_) {
      content_type_seen_ = true;
      request.content_type = std::string(value);
    } else if (name == http::field::expect) {
      awaits_go_on = beast::iequals(value, "100-continue");
    }
  }

  void on_header_impl(beast::error_code&) override {}
  void on_body_init_impl(const boost::optional<std::uint64_t>&, beast::error_code&) override {}

  std::size_t on_body_impl(beast::string_view body, beast::error_code&) override {
    request.body.append(body.data(), body.size());
    return body.size();
  }

  void on_chunk_header_impl(std::uint64_t, beast::string_view, beast::error_code&) override {}

  std::size_t on_chunk_body_impl(std::uint64_t, beast::string_view body,
                                 beast::error_code& error) override {
    return on_body_impl(body, error);
  }

  void on_finish_impl(beast::error_code&) override {}

  int lines_ = 0;
  bool content_type_seen_ = false;
};

}  // namespace

class HttpListener::Impl {
 public:
  Impl(const std::string& host, int port, const HttpLimits& limits) : limits(limits) {
    if (!open(host, port))
      throw std::runtime_error("cannot listen on " + host + ":" + std::to_string(port));
    // Once the listener's own descriptors are open too.
    shares_.emplace(std::min(limits.connections, connection_room()),
                    limits.connections_per_address);
  }

  void start(Handler handler) {
    this->handler = std::move(handler);
    accept();
    for (int i = 0; i < kThreads; ++i) threads_.emplace_back([this] { context_.run(); });
  }

  ~Impl() {
    // A command under way finishes, and its reply is dropped with the connection.
    turns_.close();
    hashing_.close();
    context_.stop();
    threads_.clear();
  }

  int port() const { return acceptor_.local_endpoint().port(); }

  const HttpLimits limits;
  /// Set before the threads start, and never again.
  Handler handler;

 private:
  /// Opens the acceptor on the first address that takes it; false if none does.
  bool open(const std::string& host, int port) {
    beast::error_code error;
    tcp::resolver resolver(context_);
    for (const auto& found :
         resolver.resolve(host, std::to_string(port), tcp::resolver::passive, error)) {
      if (open(found.endpoint())) return true;
    }
    return false;
  }

  bool open(const tcp::endpoint& at) {
    beast::error_code error;
    acceptor_.open(at.protocol(), error);
    // Not SO_REUSEPORT, which would let a second server share the port unnoticed.
    if (!error) acceptor_.set_option(net::socket_base::reuse_address(true), error);
    if (!error && at.address().is_v6()) acceptor_.set_option(net::ip::v6_only(false), error);
    if (!error) acceptor_.bind(at, error);
    // A short backlog would drop connections in a burst, which costs each of them a second.
    if (!error) acceptor_.listen(net::socket_base::max_listen_connections, error);
    if (error) acceptor_.close(error);
    return acceptor_.is_open();
  }

  class Connection;

  void accept();
  void serve(tcp::socket socket);

  // Connections still queued when the context goes give their places back, so this outlives it.
  // Made once the acceptor is open, so that the room it leaves counts the listener's descriptors.
  std::optional<ConnectionShares> shares_;
  net::io_context context_{kThreads};
  tcp::acceptor acceptor_{context_};
  net::steady_timer pause_{context_};
  std::vector<std::jthread> threads_;
  // Last, so that commands they never ran let their connections go while the context still stands;
  // the ledger that they share outlives both.
  UseLedger ledger_;
  HashingLane hashing_{limits.hashing_threads, limits.hashing_room, limits.hashing_room_per_address,
                       ledger_};
  CommandTurns turns_{kCommandThreads, kCommandsAtOncePerAddress, ledger_};
};

/// One connection, from its accept to its reply. It lives as long as an operation waits on it.
class HttpListener::Impl::Connection : public std::enable_shared_from_this<Connection> {
 public:
  Connection(tcp::socket socket, std::string address, Impl& listener)
      : stream_(std::move(socket)),
        listener_(listener),
        reader_(std::move(address), listener.limits.longest_body) {}

  /// False, and the connection is to be closed unread, if the listener has no room for it.
  bool take_place() {
    place_ =
        listener_.shares_->admit(reader_.request.peer_address, [connection = weak_from_this()] {
          if (const auto self = connection.lock()) {
            net::post(self->stream_.get_executor(), [self] { self->stream_.close(); });
          }
        });
    return place_ != nullptr;
  }

  void start() {
    net::dispatch(stream_.get_executor(), [self = shared_from_this()] {
      self->stream_.expires_after(self->listener_.limits.deadline);
      http::async_read_header(
          self->stream_, self->buffer_, self->reader_,
          [self](beast::error_code error, std::size_t) { self->on_header(error); });
    });
  }

 private:
  void on_header(const beast::error_code& error) {
    if (error) return refuse(error);
    if (!reader_.awaits_go_on) return read_body();
    go_on_ = {http::status::continue_, kHttp11};
    http::async_write(stream_, go_on_,
                      [self = shared_from_this()](beast::error_code failed, std::size_t) {
                        if (!failed) self->read_body();
                      });
  }

  void read_body() {
    http::async_read(stream_, buffer_, reader_,
                     [self = shared_from_this()](beast::error_code error, std::size_t) {
                       if (error) return self->refuse(error);
                       self->answer();
                     });
  }

  void refuse(const beast::error_code& error) {
    if (error == http::error::body_limit) return reply({.status = 413});
    if (!ends_silently(error)) reply({.status = 400});
  }

  void answer() {
    // Its place was given to another address's connection as it was read.
    if (!place_->busy()) return;
    read_whole_ = true;
    watch();
    const std::string& address = reader_.request.peer_address;
    listener_.turns_.add(address, [self = shared_from_this()] {
      if (self->gone_) return;
      HttpAnswer answer;
      try {
        answer = self->listener_.handler(self->reader_.request);
      } catch (const std::exception&) {
        answer = {.reply = {.status = 500}};
      }
      if (answer.later) {
        auto check = [self, later = std::move(answer.later)]() -> std::function<void()> {
          if (self->gone_) return [] {};
          return [self, made = made_by(later)]() mutable { self->send(std::move(made)); };
        };
        auto refuse = [self, refusal = answer.reply]() mutable { self->send(std::move(refusal)); };
        if (self->listener_.hashing_.add(self->reader_.request.peer_address, answer.standing,
                                         std::move(check), std::move(refuse))) {
          return;
        }
      }
      self->send(std::move(answer.reply));
    });
  }

  /// Until the reply is written, reads whatever the peer still sends, to learn whether it has gone,
  /// so that a command that it no longer waits for is dropped unrun.
  void watch() {
    stream_.expires_never();
    stream_.async_read_some(buffer_.prepare(kDrainChunk),
                            [self = shared_from_this()](beast::error_code error, std::size_t) {
                              if (!error) return self->watch();
                              self->gone_ = true;
                            });
  }

  static HttpReply made_by(const std::function<HttpReply()>& later) {
    try {
      return later();
    } catch (const std::exception&) {
      return {.status = 500};
    }
  }

  /// From any thread.
  void send(HttpReply made) {
    net::post(stream_.get_executor(),
              [self = shared_from_this(), made = std::move(made)]() mutable {
                self->reply(std::move(made));
              });
  }

  void reply(HttpReply reply) {
    response_.version(kHttp11);
    response_.result(reply.status);
    // The game opens a connection for every request, and a kept one would only hold a socket.
    response_.set(http::field::connection, "close");
    response_.content_length(reply.body.size());
    if (!reply.content_type.empty()) response_.set(http::field::content_type, reply.content_type);
    response_.body() = std::move(reply.body);
    // A refusal and the draining after it keep to the request's deadline.
    const auto sending =
        read_whole_ ? listener_.limits.sending_deadline : listener_.limits.deadline;
    sent_by_ = std::chrono::steady_clock::now() + sending;
    stream_.expires_after(sending);
    // Until the reply has gone, closing resets the connection, so that the kernel drops what it
    // still holds of it rather than go on sending it to a peer that does not read.
    resets_on_close(true);
    http::async_write(stream_, response_,
                      [self = shared_from_this()](beast::error_code error, std::size_t) {
                        // Past the deadline, the stream has closed the socket.
                        if (error) return;
                        self->stream_.socket().shutdown(tcp::socket::shutdown_send, error);
                        if (!self->read_whole_) {
                          self->resets_on_close(false);
                          return self->drain();
                        }
                        // Ends the watch.
                        self->stream_.socket().cancel(error);
                        self->wait_until_sent(kFirstLook);
                      });
  }

  /// Keeps the connection, and with it its place in its address's share, until the kernel has sent
  /// the whole reply, then lets it go; past the deadline for sending, resets it.
  void wait_until_sent(std::chrono::milliseconds pause) {
    if (all_sent(stream_.socket())) return resets_on_close(false);
    const auto now = std::chrono::steady_clock::now();
    if (now >= sent_by_) {
      beast::error_code error;
      stream_.socket().close(error);
      return;
    }
    look_.expires_at(std::min(now + pause, sent_by_));
    look_.async_wait([self = shared_from_this(), pause](beast::error_code error) {
      if (!error) self->wait_until_sent(std::min(pause * 2, kLongestLook));
    });
  }

  void resets_on_close(bool resets) {
    beast::error_code error;
    stream_.socket().set_option(net::socket_base::linger(resets, 0), error);
  }

  /// Reads what the peer still sends after a refusal until it closes, within the deadline.
  /// Closing on unread bytes would reset the connection, and the peer could lose the reply, or
  /// fail to send the rest of a body that was too long.
  void drain() {
    buffer_.clear();
    stream_.async_read_some(buffer_.prepare(kDrainChunk),
                            [self = shared_from_this()](beast::error_code error, std::size_t) {
                              if (!error) self->drain();
                            });
  }

  beast::tcp_stream stream_;
  net::steady_timer look_{stream_.get_executor()};
  std::chrono::steady_clock::time_point sent_by_;
  Impl& listener_;
  beast::flat_buffer buffer_;
  RequestReader reader_;
  std::unique_ptr<ConnectionShares::Place> place_;
  bool read_whole_ = false;
  /// Set on the connection's strand, read by the thread that runs its command.
  std::atomic<bool> gone_ = false;
  http::response<http::empty_body> go_on_;
  http::response<http::string_body> response_;
};

void HttpListener::Impl::accept() {
  acceptor_.async_accept(net::make_strand(context_),
                         [this](beast::error_code error, tcp::socket socket) {
                           if (error == net::error::operation_aborted) return;
                           if (!error) {
                             serve(std::move(socket));
                             return accept();
                           }
                           pause_.expires_after(kAcceptPause);
                           pause_.async_wait([this](beast::error_code) { accept(); });
                         });
}

void HttpListener::Impl::serve(tcp::socket socket) {
  beast::error_code error;
  const tcp::endpoint peer = socket.remote_endpoint(error);
  if (error) return;
  socket.set_option(tcp::no_delay(true), error);
  const auto connection =
      std::make_shared<Connection>(std::move(socket), peer_key(peer.address().to_string()), *this);
  // Closed before a byte is read, as the connection goes.
  if (connection->take_place()) connection->start();
}

HttpListener::HttpListener(const std::string& host, int port, const HttpLimits& limits)
    : impl_(std::make_unique<Impl>(host, port, limits)) {}

HttpListener::~HttpListener() = default;

int HttpListener::port() const { return impl_->port(); }
void HttpListener::start(Handler handler) { impl_->start(std::move(handler)); }

}  // namespace heartroom::server
