#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace Zantro::Fuzz {

// Stops the run so that the fuzzer keeps the input: a property of the reader failed.
[[noreturn]] void Fail(const char* what);
inline void Check(bool property, const char* what)
{
    if (!property)
        Fail(what);
}

inline QByteArray Bytes(const std::uint8_t* data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<int>(size));
}

// Writes bytes to a file of this process's own temporary folder and returns its path.
QString WriteInput(const QString& name, const QByteArray& bytes);

// The process's application object (offscreen), made on first use.
void EnsureApplication();

} // namespace Zantro::Fuzz
