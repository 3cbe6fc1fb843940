#include "base/error.h"

namespace pyrrin {

std::string_view KindName(ErrorKind kind) {
    switch (kind) {
    case ErrorKind::General: break;
    case ErrorKind::InvalidArgument: return "InvalidArgument";
    case ErrorKind::InvalidOperation: return "InvalidOperation";
    case ErrorKind::InvalidCast: return "InvalidCast";
    case ErrorKind::NullValue: return "NullValue";
    case ErrorKind::KeyNotFound: return "KeyNotFound";
    case ErrorKind::IndexOutOfRange: return "IndexOutOfRange";
    case ErrorKind::Overflow: return "Overflow";
    case ErrorKind::DivideByZero: return "DivideByZero";
    case ErrorKind::NumberFormat: return "NumberFormat";
    case ErrorKind::NotSupported: return "NotSupported";
    case ErrorKind::BadData: return "BadData";
    case ErrorKind::Io: return "Io";
    case ErrorKind::Script: return "Script";
    }
    return "Error";
}

std::string Describe(const std::exception& exception) {
    const auto* error = dynamic_cast<const Error*>(&exception);
    return error ? fmt::format("{}: {}", KindName(error->Kind()), error->what()) : exception.what();
}

void detail::Raise(ErrorKind kind, fmt::string_view format, fmt::format_args args) {
    throw Error(kind, fmt::vformat(format, args));
}

void RaiseWithin(std::string_view place, const Error& error) {
    Raise(error.Kind(), "{}: {}", place, error.what());
}

}  // namespace pyrrin
