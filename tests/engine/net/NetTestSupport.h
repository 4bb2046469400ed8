#pragma once
// Helpers of the network suites: frames are stepped on the manual clock; between frames the
// loopback transfer gets a millisecond of real time.
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include <chrono>
#include <cstdint>
#include <functional>
#include <thread>

#include "tests/support/TestApp.h"

namespace net_test {

inline bool StepUntil(engine::testing::TestApp& app, const std::function<bool()>& done, int maxFrames = 5000) {
    return app.RunUntilLoopback(done, maxFrames);
}

// A loopback port that nothing listens on (bound, then released).
inline uint16_t ClosedPort() {
    boost::asio::io_context io;
    boost::asio::ip::tcp::acceptor a(io, {boost::asio::ip::make_address("127.0.0.1"), 0});
    return a.local_endpoint().port();
}

}  // namespace net_test
