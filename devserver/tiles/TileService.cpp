/*
 * Serves map pictures over a small part of HTTP, with one request for each connection. The owner
 * waits on the descriptors that `watch` lists and then calls `poll`, which accepts, reads, answers
 * and drops closed exchanges. An exchange's empty answer means that it is still reading. The
 * `fault` setting makes the service misbehave on demand.
 */
#include "devserver/tiles/TileService.h"

#include "devserver/tiles/Town.h"

#include <fmt/core.h>

#include <poll.h>

#include <cmath>
#include <cstdio>
#include <optional>

namespace devserver {
namespace {

constexpr std::size_t kMostExchanges = 64;
constexpr std::size_t kLongestRequest = 8192;
constexpr std::size_t kRemembered = 256;
constexpr int kLargestSide = 1024;

std::string httpAnswer(std::string_view status, std::string_view type, const std::string& body)
{
    return fmt::format("HTTP/1.1 {}\r\nContent-Type: {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n", status,
                       type, body.size()) +
           body;
}

std::optional<TownView> viewIn(const std::string& target)
{
    TownView view;
    // The parameters must come in exactly this order, longitude first, and text after the zoom is
    // ignored. The widths keep the whole numbers short enough for an int.
    const int read = std::sscanf(target.c_str(), "/staticimage?center=%lf,%lf&width=%5d&height=%5d&zoom=%3d",
                                 &view.centre.longitude, &view.centre.latitude, &view.width, &view.height, &view.zoom);
    const auto fits = [](int side) { return side > 0 && side <= kLargestSide; };
    // Also turns away "nan", which `%lf` accepts, because its comparisons are false.
    const bool onEarth = std::abs(view.centre.longitude) <= 181 && std::abs(view.centre.latitude) <= 91;
    return read == 5 && onEarth && fits(view.width) && fits(view.height) ? std::optional(view) : std::nullopt;
}

} // namespace

void TileService::watch(std::vector<pollfd>& watched) const
{
    watched.push_back({listener_.descriptor(), POLLIN});
    for (const Exchange& exchange : exchanges_)
        watched.push_back(
            {exchange.socket.descriptor(), static_cast<short>(exchange.answer.empty() ? POLLIN : POLLOUT)});
}

void TileService::poll()
{
    for (;;) {
        Socket socket = listener_.accept();
        if (!socket.isOpen())
            break;
        // When the service is down or full, the accepted socket is closed at the end of this pass.
        if (fault != Fault::Down && exchanges_.size() < kMostExchanges)
            exchanges_.push_back({std::move(socket)});
    }
    for (Exchange& exchange : exchanges_) {
        if (exchange.answer.empty())
            read(exchange);
        if (exchange.answer.empty())
            continue;
        exchange.socket.sendFrom(exchange.answer);
        // Must close at once: the answer is empty again, and the next poll would take the exchange
        // for one that is still reading.
        if (exchange.answer.empty())
            exchange.socket.close();
    }
    exchanges_.remove_if([](const Exchange& exchange) { return !exchange.socket.isOpen(); });
}

void TileService::read(Exchange& exchange)
{
    exchange.socket.receiveInto(exchange.request, kLongestRequest);
    if (exchange.request.size() >= kLongestRequest)
        exchange.socket.close();
    // A request may arrive over several polls; the blank line ends its headers.
    if (exchange.socket.isOpen() && fault != Fault::Silent && exchange.request.find("\r\n\r\n") != std::string::npos)
        exchange.answer = answerTo(exchange.request);
}

std::string TileService::answerTo(const std::string& request)
{
    // For "GET /a HTTP/1.1", start is 4 and the target is "/a".
    const std::size_t start = request.find(' ') + 1;
    asked.push_back(request.substr(start, request.find(' ', start) - start));
    if (asked.size() > kRemembered)
        asked.pop_front();

    const auto view = viewIn(asked.back());
    if (!view)
        return httpAnswer("404 Not Found", "text/plain", "No such picture.\n");
    std::string picture = drawTown(*view);
    // Cuts out the middle: of 1000 bytes, 250 to 749 go. The length header counts what is left, so
    // only the picture is broken.
    if (fault == Fault::Garbage)
        picture.erase(picture.size() / 4, picture.size() / 2);
    return httpAnswer("200 OK", "image/png", picture);
}

} // namespace devserver
