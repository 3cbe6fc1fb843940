#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/bytes.h"

namespace pyrrin {

struct HttpRequest {
    std::string url;
    /// The longest wait for the connection or for the next bytes, in seconds. With 0 or less there is none.
    int timeout = 0;
    /// Whole lines: "Name: value".
    std::vector<std::string> headers;
};

/// One GET that its owner drives by polling. It speaks only HTTP and HTTPS, also after a redirect, uses no proxy, and
/// always verifies the certificate and the host name.
class HttpTransfer {
public:
    static constexpr int MAX_REDIRECTS = 20;

    explicit HttpTransfer(const HttpRequest& request);
    ~HttpTransfer();

    /// The next piece of the body, valid until the next call; empty when none came within `wait`. Raises Io once
    /// everything that arrived before a failure has been handed out. An error status is not a failure here.
    ByteSpan Poll(std::chrono::milliseconds wait);

    /// The body is complete and has been handed out.
    bool IsFinished() const;

    /// These hold from the first piece, or from the end if there is none. Until then the status is 0.
    int Status() const;
    std::optional<std::int64_t> ContentLength() const;
    std::optional<std::string> Header(const std::string& name) const;

private:
    struct Session;

    std::unique_ptr<Session> session_;
};

struct HttpStatus {
    static constexpr int PARTIAL_CONTENT = 206;
    static constexpr int RANGE_NOT_SATISFIABLE = 416;

    static bool IsSuccess(int status) { return status >= 200 && status < 300; }

    /// Where in the file the body of a successful answer belongs: at `requestedStart` when the server honoured the
    /// range, at 0 when it sends the whole file. Any other part raises Io.
    static std::int64_t BodyStart(int status, const std::optional<std::string>& contentRange,
                                  std::int64_t requestedStart);
};

}  // namespace pyrrin
