/*
 * Helpers that write and read test files and format a checksum as the resource lists spell it.
 */
#pragma once

#include <PictureUtilInt/Checksum.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <gtest/gtest.h>

// Files of the download tests: written with their folders, read back, and their list checksum.
inline void Write(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // On failure this leaves only Write; the calling test runs on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(data);
}

inline QByteArray Read(const QString& path)
{
    QFile file(path);
    // A missing file and an empty one give the same result.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline QString Crc(const QByteArray& data)
{
    // Padded to eight upper-case digits: 0xA becomes "0000000A".
    return QString("%1")
        .arg(Zantro::PictureUtil::crc32(data.constData(), static_cast<std::size_t>(data.size())), 8, 16, QChar('0'))
        .toUpper();
}
