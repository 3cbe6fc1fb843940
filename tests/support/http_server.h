/*
 * Runs nginx as a child process on a free loopback port, with a configuration written into the
 * test's folder, and ends it together with this object. The constructor returns once the port
 * accepts connections, so a test can use Url at once.
 */
#pragma once

#include <optional>

#include "support/loopback.h"
#include "support/process.h"
#include "support/temp_folder.h"

namespace pyrrin::test {

/// nginx on a loopback port, serving the folder "www" of `files`.
class HttpServer {
public:
    /// `directives` go into the server block; paths in them are relative to `files`.
    explicit HttpServer(const TempFolder& files, std::string_view directives = "", bool tls = false) : tls_(tls) {
        // Without a daemon or a master process, nginx stays in the very process that
        // BackgroundProcess holds, so ending that one ends the server. Doubled braces come out of
        // fmt as single ones.
        const std::string configuration =
            files.Write(fmt::format("nginx-{}.conf", port_), fmt::format(R"(
            daemon off; master_process off; pid nginx-{0}.pid; events {{}}
            http {{
                access_log access.log;
                client_body_temp_path .; proxy_temp_path .; fastcgi_temp_path .; uwsgi_temp_path .; scgi_temp_path .;
                server {{ listen 127.0.0.1:{0} {1}; root www; {2} }}
            }})",
                                                                         port_, tls ? "ssl" : "", directives));
        process_.emplace(fmt::format("nginx -p {0} -e {0}/error.log -c {1}", files.Path(), configuration));
        WaitUntil([this] { return RawSocket::IsListenedOn(port_); });
    }

    std::string Url(std::string_view path) const {
        return fmt::format("http{}://127.0.0.1:{}/{}", tls_ ? "s" : "", port_, path);
    }

private:
    const int port_ = FreePort();
    const bool tls_;
    // Optional because the command needs the configuration's path, which is known only in the
    // constructor's body.
    std::optional<BackgroundProcess> process_;
};

}  // namespace pyrrin::test
