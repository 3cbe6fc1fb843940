/*
 * Joins and trims address text without any name lookup, and no port has an effect on a result.
 * TryParse gets its literal and family from getIPType, which passes the text on unchanged and
 * reports InterNetwork for every input.
 */
#include "net/http/ipv6_support.h"

#include <asio/ip/address.hpp>
#include <fmt/core.h>

#include "base/text.h"

namespace pyrrin {

std::optional<std::string> Ipv6Support::FinalUrl(const std::optional<std::string>& url) {
    return url ? std::string(Trim(*url)) : url;
}

std::string Ipv6Support::GetHttpUrl(std::string_view host, std::string_view path) {
    return fmt::format("http://{}/{}", host, path);
}

std::string Ipv6Support::GetIPv6(std::string_view host, int) {
    return fmt::format("{}&&ipv4", host);
}

void Ipv6Support::getIPType(std::string_view serverIp, int, std::string& newServerIp, AddressFamily& ipType) {
    newServerIp = serverIp;
    ipType = AddressFamily::InterNetwork;
}

// A host name fails here, because make_address reads only literals. On failure `address` is
// cleared, but `addressFamily` has been set all the same.
bool Ipv6Support::TryParse(std::string_view serverIp, int serverPorts, std::optional<std::string>& address,
                           AddressFamily& addressFamily) {
    std::string literal;
    getIPType(serverIp, serverPorts, literal, addressFamily);
    std::error_code error;
    const asio::ip::address parsed = asio::ip::make_address(literal, error);
    address = error ? std::nullopt : std::optional(parsed.to_string());
    return address.has_value();
}

}  // namespace pyrrin
