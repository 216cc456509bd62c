#pragma once

#include <stdexcept>
#include <string>

namespace platform {

/// Windows system error numbers the program's input/output errors are reported with.
namespace error_number {
inline constexpr int FileNotFound = 2;
inline constexpr int InvalidFileName = 3;
inline constexpr int TooManyOpenFiles = 4;
inline constexpr int AccessDenied = 5;
inline constexpr int DeviceError = 29;
inline constexpr int SharingViolation = 32;
inline constexpr int DiskFull = 112;
inline constexpr int NameTooLong = 206;
inline constexpr int FileTooLarge = 223;
inline constexpr int NotAFolder = 267;
}  // namespace error_number

/// An input/output failure with the Windows system error number that matches it. what() is the
/// error's text without a closing full stop; the default error box adds one.
class IoError : public std::runtime_error {
  public:
    explicit IoError(int number);

    /// The Windows system error number, e.g. 5 for "File access denied".
    int number() const { return number_; }

  private:
    int number_;
};

/// The text of an input/output error number: "File access denied" for 5, "I/O error 32" for 32.
std::string ioErrorText(int number);

}  // namespace platform
