#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/error.h"

namespace pyrrin {

using ErrorPtr = std::shared_ptr<Error>;

/// How a download reports its failure.
class ExceptionShell : public Error {
public:
    explicit ExceptionShell(ErrorPtr cause) : ExceptionShell(std::nullopt, std::move(cause)) {}
    ExceptionShell(std::optional<std::string> where, ErrorPtr cause)
        : Error(ErrorKind::Io, cause ? cause->what() : "the download failed"),
          state(std::move(where)),
          inner(std::move(cause)) {}

    /// "web" when the transfer or its check failed, "io" when the local file did.
    const std::optional<std::string> state;
    const ErrorPtr inner;
};

class Md5InvalidException : public Error {
public:
    Md5InvalidException() : Error(ErrorKind::BadData, "the file does not have the expected MD5") {}
};

}  // namespace pyrrin
