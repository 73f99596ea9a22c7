#include "server/wire/HttpListener.h"

#include <sys/resource.h>

#include <algorithm>
#include <boost/asio/dispatch.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/v6_only.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <limits>
#include <map>
#include <mutex>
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
/// They run the commands, apart from the reading and writing, so that commands slow to answer,
/// such as logins that wait for their turn to hash a password, hold up no other peer's bytes.
constexpr int kCommandThreads = 8;
/// The request line and the headers. The game sends about 150 bytes of them.
constexpr std::uint32_t kLongestHeader = 8 * 1024;
constexpr int kMostHeaderLines = 64;
constexpr unsigned kHttp11 = 11;
constexpr std::size_t kDrainChunk = 16 * 1024;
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

/// One thread that runs slow work in the order of arrival, with bounds on how much it holds, in all
/// and from one address.
class SlowLane {
 public:
  /// Returns what is still to be done once its place on the lane is free, such as sending a reply
  /// that would let the peer ask again at once. Neither part may throw.
  using Work = std::function<std::function<void()>()>;

  SlowLane(int most, int most_per_address)
      : most_(most), most_per_address_(most_per_address), thread_([this] { serve(); }) {}

  SlowLane(const SlowLane&) = delete;
  SlowLane& operator=(const SlowLane&) = delete;
  ~SlowLane() { close(); }

  /// False, keeping nothing, if the lane is full or closed.
  bool add(const std::string& address, Work work) {
    const std::lock_guard lock(mutex_);
    const auto held = held_by_.find(address);
    if (closed_ || held_ >= most_ ||
        (held != held_by_.end() && held->second >= most_per_address_)) {
      return false;
    }
    ++held_;
    ++held_by_[address];
    waiting_.push_back({address, std::move(work)});
    ready_.notify_one();
    return true;
  }

  /// Lets the work under way finish, and drops what still waits.
  void close() {
    std::deque<Place> dropped;
    {
      const std::lock_guard lock(mutex_);
      closed_ = true;
      dropped.swap(waiting_);
    }
    ready_.notify_one();
    if (thread_.joinable()) thread_.join();
  }

 private:
  struct Place {
    std::string address;
    Work work;
  };

  void serve() {
    std::unique_lock lock(mutex_);
    while (true) {
      ready_.wait(lock, [this] { return closed_ || !waiting_.empty(); });
      if (closed_) return;
      Place place = std::move(waiting_.front());
      waiting_.pop_front();
      lock.unlock();
      std::function<void()> then = place.work();
      lock.lock();
      --held_;
      if (--held_by_[place.address] == 0) held_by_.erase(place.address);
      lock.unlock();
      then();
      // Dropped before the lock is taken again: they may hold the last hold on a connection.
      then = nullptr;
      place.work = nullptr;
      lock.lock();
    }
  }

  const int most_;
  const int most_per_address_;
  std::mutex mutex_;
  std::condition_variable ready_;
  std::deque<Place> waiting_;
  int held_ = 0;
  std::map<std::string, int> held_by_;
  bool closed_ = false;
  std::thread thread_;
};

}  // namespace

class HttpListener::Impl {
 public:
  Impl(const std::string& host, int port, const HttpLimits& limits) : limits(limits) {
    beast::error_code error;
    tcp::resolver resolver(context_);
    for (const auto& found :
         resolver.resolve(host, std::to_string(port), tcp::resolver::passive, error)) {
      if (open(found.endpoint())) break;
    }
    if (!acceptor_.is_open())
      throw std::runtime_error("cannot listen on " + host + ":" + std::to_string(port));
    // Once the listener's own descriptors are open too.
    most_connections_ = std::min(limits.connections, connection_room());
  }

  void start(Handler handler) {
    this->handler = std::move(handler);
    accept();
    for (int i = 0; i < kThreads; ++i) threads_.emplace_back([this] { context_.run(); });
  }

  ~Impl() {
    // A command under way finishes, and its reply is dropped with the connection.
    commands_.stop();
    commands_.join();
    slow_lane_.close();
    context_.stop();
    threads_.clear();
  }

  int port() const { return acceptor_.local_endpoint().port(); }

  /// False if the address, or the listener, already has all the connections it may.
  bool admit(const std::string& address) {
    const std::lock_guard lock(mutex_);
    if (open_in_all_ >= most_connections_) return false;
    int& open = open_[address];
    if (open >= limits.connections_per_address) return false;
    ++open;
    ++open_in_all_;
    return true;
  }

  void release(const std::string& address) {
    const std::lock_guard lock(mutex_);
    --open_in_all_;
    if (--open_[address] == 0) open_.erase(address);
  }

  const HttpLimits limits;
  /// Set before the threads start, and never again.
  Handler handler;

 private:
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

  /// Set before the threads start, and never again.
  int most_connections_ = 0;
  // Connections still queued when the context goes give their addresses back, so these outlive it.
  std::mutex mutex_;
  std::map<std::string, int> open_;
  int open_in_all_ = 0;
  net::io_context context_{kThreads};
  tcp::acceptor acceptor_{context_};
  net::steady_timer pause_{context_};
  std::vector<std::jthread> threads_;
  // Last, so that commands they never ran let their connections go while the context still stands.
  SlowLane slow_lane_{limits.slow_lane, limits.slow_lane_per_address};
  net::thread_pool commands_{kCommandThreads};
};

/// One connection, from its accept to its reply. It lives as long as an operation waits on it.
class HttpListener::Impl::Connection : public std::enable_shared_from_this<Connection> {
 public:
  Connection(tcp::socket socket, std::string address, Impl& listener)
      : stream_(std::move(socket)),
        listener_(listener),
        reader_(std::move(address), listener.limits.longest_body) {}

  ~Connection() { listener_.release(reader_.request.peer_address); }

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
    read_whole_ = true;
    net::post(listener_.commands_, [self = shared_from_this()] {
      HttpAnswer answer;
      try {
        answer = self->listener_.handler(self->reader_.request);
      } catch (const std::exception&) {
        answer = {.reply = {.status = 500}};
      }
      if (answer.later) {
        auto slow = [self, later = std::move(answer.later)] {
          return [self, made = made_by(later)]() mutable { self->send(std::move(made)); };
        };
        if (self->listener_.slow_lane_.add(self->reader_.request.peer_address, std::move(slow))) {
          return;
        }
      }
      self->send(std::move(answer.reply));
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
    stream_.expires_after(listener_.limits.deadline);
    http::async_write(stream_, response_,
                      [self = shared_from_this()](beast::error_code error, std::size_t) {
                        if (error) return;
                        self->stream_.socket().shutdown(tcp::socket::shutdown_send, error);
                        if (!self->read_whole_) self->drain();
                      });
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
  Impl& listener_;
  beast::flat_buffer buffer_;
  RequestReader reader_;
  bool read_whole_ = false;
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
  std::string address = peer.address().to_string();
  // Closed before a byte is read, as the socket goes out of scope.
  if (!admit(address)) return;
  socket.set_option(tcp::no_delay(true), error);
  std::make_shared<Connection>(std::move(socket), std::move(address), *this)->start();
}

HttpListener::HttpListener(const std::string& host, int port, const HttpLimits& limits)
    : impl_(std::make_unique<Impl>(host, port, limits)) {}

HttpListener::~HttpListener() = default;

int HttpListener::port() const { return impl_->port(); }
void HttpListener::start(Handler handler) { impl_->start(std::move(handler)); }

}  // namespace heartroom::server
