#include "server/wire/HttpListener.h"

#include <boost/asio/dispatch.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/v6_only.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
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

/// They run the commands too, so a few slow ones leave the rest to be read and answered.
constexpr int kThreads = 8;
/// The request line and the headers. The game sends about 150 bytes of them.
constexpr std::uint32_t kLongestHeader = 8 * 1024;
constexpr std::ptrdiff_t kMostHeaderLines = 64;
constexpr unsigned kHttp11 = 11;
constexpr std::size_t kDrainChunk = 16 * 1024;
/// An accept that failed, say for want of descriptors, is tried again after this and not at once.
constexpr auto kAcceptPause = std::chrono::milliseconds(50);

/// Errors after which the peer is told nothing: it is gone, too slow, or sends too much header.
bool ends_silently(const beast::error_code& error) {
  return error.category() != http::make_error_code(http::error::bad_target).category() ||
         error == http::error::end_of_stream || error == http::error::partial_message ||
         error == http::error::header_limit;
}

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
  }

  void start(Handler handler) {
    this->handler = std::move(handler);
    accept();
    for (int i = 0; i < kThreads; ++i) threads_.emplace_back([this] { context_.run(); });
  }

  ~Impl() {
    context_.stop();
    threads_.clear();
  }

  int port() const { return acceptor_.local_endpoint().port(); }

  /// False if the address already has all the connections it may.
  bool admit(const std::string& address) {
    const std::lock_guard lock(mutex_);
    int& open = open_[address];
    if (open >= limits.connections_per_address) return false;
    ++open;
    return true;
  }

  void release(const std::string& address) {
    const std::lock_guard lock(mutex_);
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

  // Connections still queued when the context goes give their addresses back, so these outlive it.
  std::mutex mutex_;
  std::map<std::string, int> open_;
  net::io_context context_{kThreads};
  tcp::acceptor acceptor_{context_};
  net::steady_timer pause_{context_};
  std::vector<std::jthread> threads_;
};

/// One connection, from its accept to its reply. It lives as long as an operation waits on it.
class HttpListener::Impl::Connection : public std::enable_shared_from_this<Connection> {
 public:
  Connection(tcp::socket socket, std::string address, Impl& listener)
      : stream_(std::move(socket)), address_(std::move(address)), listener_(listener) {
    parser_.header_limit(kLongestHeader);
    parser_.body_limit(listener_.limits.longest_body);
  }

  ~Connection() { listener_.release(address_); }

  void start() {
    net::dispatch(stream_.get_executor(), [self = shared_from_this()] {
      self->stream_.expires_after(self->listener_.limits.deadline);
      http::async_read_header(
          self->stream_, self->buffer_, self->parser_,
          [self](beast::error_code error, std::size_t) { self->on_header(error); });
    });
  }

 private:
  void on_header(const beast::error_code& error) {
    if (error) return refuse(error);
    const auto& request = parser_.get();
    if (std::distance(request.begin(), request.end()) > kMostHeaderLines) return;
    if (!beast::iequals(request[http::field::expect], "100-continue")) return read_body();
    go_on_ = {http::status::continue_, kHttp11};
    http::async_write(stream_, go_on_,
                      [self = shared_from_this()](beast::error_code failed, std::size_t) {
                        if (!failed) self->read_body();
                      });
  }

  void read_body() {
    http::async_read(stream_, buffer_, parser_,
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
    auto& message = parser_.get();
    const beast::string_view target = message.target();
    const auto host = message.find(http::field::host);
    HttpRequest request{
        .is_post = message.method() == http::verb::post,
        .path = std::string(target.substr(0, target.find('?'))),
        .host = host == message.end() ? std::nullopt : std::optional<std::string>(host->value()),
        .content_type = std::string(message[http::field::content_type]),
        .peer_address = address_,
        .body = std::move(message.body())};
    try {
      reply(listener_.handler(request));
    } catch (const std::exception&) {
      reply({.status = 500});
    }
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
                        self->drain();
                      });
  }

  /// Reads what the peer still sends until it closes, within the deadline. Closing on unread
  /// bytes would reset the connection, and the peer could lose the reply, or fail to send the
  /// rest of a body that was too long.
  void drain() {
    buffer_.clear();
    stream_.async_read_some(buffer_.prepare(kDrainChunk),
                            [self = shared_from_this()](beast::error_code error, std::size_t) {
                              if (!error) self->drain();
                            });
  }

  beast::tcp_stream stream_;
  std::string address_;
  Impl& listener_;
  beast::flat_buffer buffer_;
  http::request_parser<http::string_body> parser_;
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
