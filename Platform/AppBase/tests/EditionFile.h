#pragma once

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

// An edition's custom-settings file with the given INI text, in a folder of its own.
class EditionFile
{
public:
    explicit EditionFile(const std::string& text)
    {
        QFile file(Path());
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.data(), static_cast<qint64>(text.size()));
    }
    QString Path() const { return dir_.filePath("VarnelCustomSettingsTest.ini"); }
    std::string PathUtf8() const { return Path().toStdString(); }

private:
    QTemporaryDir dir_;
};
