/*
 * Drives one GET through a curl easy handle on a multi handle of its own, so the transfer advances
 * only inside Poll. The constructor prepares the request; Poll then empties `piece`, waits for the
 * sockets and runs curl once, whose callbacks fill `piece` again. An error, even one found by the
 * constructor, is kept in `failure` until a Poll has no bytes left to hand out.
 */
#include "net/http/http_transfer.h"

#include <curl/curl.h>

#include <array>

namespace pyrrin {
namespace {

using Clock = std::chrono::steady_clock;

// A fast link fills it up to a hundred times in one step, and all of that becomes one piece.
constexpr long RECEIVE_BUFFER_SIZE = 32 * 1024;

// The length 3 keeps the NUL in the set. A line break inside a header would begin another header,
// and c_str() would end at a NUL.
bool FitsOnOneLine(std::string_view text) {
    return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

}  // namespace

struct HttpTransfer::Session {
    Session() {
        static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
        easy = curl_easy_init();
        if (initialised != CURLE_OK || !multi || !easy) failure = "the HTTP client cannot start";
    }

    // The easy handle must leave the multi handle before either is freed, and it refers to the
    // header list until its own cleanup.
    ~Session() {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_multi_cleanup(multi);
        curl_slist_free_all(headers);
    }

    static std::size_t OnHeader(const char*, std::size_t, std::size_t count, Session* session) {
        session->lastActivity = Clock::now();
        return count;
    }

    // An exception must not pass through curl's C code, so running out of memory here ends the
    // process. Returning less than `count` would make curl fail the transfer.
    static std::size_t OnBody(const std::uint8_t* data, std::size_t, std::size_t count, Session* session) noexcept {
        session->lastActivity = Clock::now();
        session->piece.insert(session->piece.end(), data, data + count);
        return count;
    }

    // curl runs before the clock is checked, so bytes already waiting at the socket count as
    // activity. With a timeout of 30, a byte at second 10 allows silence until second 40.
    void Advance() {
        int running = 0;
        if (const CURLMcode code = curl_multi_perform(multi, &running); code != CURLM_OK)
            failure = curl_multi_strerror(code);

        int queued = 0;
        if (const CURLMsg* end = curl_multi_info_read(multi, &queued)) {
            finished = end->data.result == CURLE_OK;
            if (!finished) failure = errorText[0] != 0 ? errorText.data() : curl_easy_strerror(end->data.result);
        } else if (timeout.count() > 0 && Clock::now() - lastActivity > timeout) {
            failure = "The operation has timed out";
        }
        // Read only now, because an earlier code could belong to a redirect: a 302 that leads to a
        // 200 gives 200.
        if (status == 0 && (finished || !piece.empty())) curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    }

    bool IsWaiting() const { return piece.empty() && !finished && !failure; }

    CURLM* multi = nullptr;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::array<char, CURL_ERROR_SIZE> errorText{};
    std::chrono::seconds timeout{};
    Clock::time_point lastActivity = Clock::now();
    Bytes piece;
    long status = 0;
    bool finished = false;
    std::optional<std::string> failure;
};

HttpTransfer::HttpTransfer(const HttpRequest& request) : session_(std::make_unique<Session>()) {
    Session& session = *session_;
    session.timeout = std::chrono::seconds(request.timeout);
    if (!FitsOnOneLine(request.url)) session.failure = "the URL has a control character";
    for (const std::string& header : request.headers) {
        if (!FitsOnOneLine(header)) session.failure = "a request header has a control character";
        session.headers = curl_slist_append(session.headers, header.c_str());
    }

    // curl_easy_setopt is variadic, so numbers must already be long, as in 1L.
    const auto set = [&session](CURLoption option, auto value) {
        const CURLcode code = curl_easy_setopt(session.easy, option, value);
        if (code != CURLE_OK) session.failure = curl_easy_strerror(code);
    };
    set(CURLOPT_URL, request.url.c_str());
    set(CURLOPT_HTTPHEADER, session.headers);
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, long{MAX_REDIRECTS});
    set(CURLOPT_PROXY, "");
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_BUFFERSIZE, RECEIVE_BUFFER_SIZE);
    set(CURLOPT_ERRORBUFFER, session.errorText.data());
    set(CURLOPT_HEADERFUNCTION, &Session::OnHeader);
    set(CURLOPT_HEADERDATA, &session);
    set(CURLOPT_WRITEFUNCTION, &Session::OnBody);
    set(CURLOPT_WRITEDATA, &session);
    curl_multi_add_handle(session.multi, session.easy);
}

HttpTransfer::~HttpTransfer() = default;

// If five bytes and a broken connection come in one step, this call returns the five and the next
// one raises.
ByteSpan HttpTransfer::Poll(std::chrono::milliseconds wait) {
    Session& session = *session_;
    session.piece.clear();
    if (session.IsWaiting()) {
        curl_multi_poll(session.multi, nullptr, 0, static_cast<int>(wait.count()), nullptr);
        session.Advance();
    }
    if (session.failure && session.piece.empty()) Raise(ErrorKind::Io, "{}", *session.failure);
    return session.piece;
}

bool HttpTransfer::IsFinished() const {
    return session_->finished && !session_->failure;
}

int HttpTransfer::Status() const {
    return static_cast<int>(session_->status);
}

std::optional<std::int64_t> HttpTransfer::ContentLength() const {
    curl_off_t length = -1;
    curl_easy_getinfo(session_->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    return length < 0 ? std::nullopt : std::optional<std::int64_t>(length);
}

// The -1 picks the last request, so after a redirect these are the final answer's headers.
std::optional<std::string> HttpTransfer::Header(const std::string& name) const {
    curl_header* header = nullptr;
    if (curl_easy_header(session_->easy, name.c_str(), 0, CURLH_HEADER, -1, &header) != CURLHE_OK) return std::nullopt;
    return header->value;
}

// From 500, "bytes 500-999/1000" gives 500 and "bytes 0-999/1000" raises. The dash keeps a start
// of 50 from matching 500. A 206 without the header counts as honoured.
std::int64_t HttpStatus::BodyStart(int status, const std::optional<std::string>& contentRange,
                                   std::int64_t requestedStart) {
    if (status != PARTIAL_CONTENT) return 0;
    if (contentRange && !contentRange->starts_with(fmt::format("bytes {}-", requestedStart))) {
        Raise(ErrorKind::Io, "asked for the bytes from {}, but got {}", requestedStart, *contentRange);
    }
    return requestedStart;
}

}  // namespace pyrrin
