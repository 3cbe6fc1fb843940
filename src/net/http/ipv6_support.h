#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pyrrin {

/// Address clean-up. This edition never maps an address to IPv6.
struct Ipv6Support {
    enum class AddressFamily { InterNetwork = 2, InterNetworkV6 = 23 };

    /// Without the white space around it.
    static std::optional<std::string> FinalUrl(const std::optional<std::string>& url);
    static std::string GetHttpUrl(std::string_view host, std::string_view path);

    /// The host, "&&", and the name of its family.
    static std::string GetIPv6(std::string_view host, int port);
    static void getIPType(std::string_view serverIp, int serverPorts, std::string& newServerIp, AddressFamily& ipType);
    /// False unless `serverIp` is a literal address, whose usual text is then put in `address`.
    static bool TryParse(std::string_view serverIp, int serverPorts, std::optional<std::string>& address,
                         AddressFamily& addressFamily);
};

}  // namespace pyrrin
