#pragma once

#include <VarnelUtil/Utils/ApplicationServices.h>

#include <AppBase/CustomizationManager.h>
#include <PrefsHub/PrefsHub.h>

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>

// Application services over an edition file with the given INI text and settings of their own,
// both in a temporary folder that also serves as the application's temporary folder.
class TestServices
{
public:
    explicit TestServices(const std::string& edition = "GetOrganizationName=Acme\nGetProductId=editor\n"
                                                       "GetProductVersion=3.1\nGetApplicationBaseTitle=Solvari\n")
    {
        const QString editionFile = dir_.filePath("edition.ini");
        QFile file(editionFile);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(edition.data(), static_cast<qint64>(edition.size()));
        file.close();
        services_.customization = std::make_shared<Zantro::App::CustomizationManager>(editionFile.toStdString());
        services_.userSettings =
            std::make_shared<Zantro::App::PrefsHub>(dir_.filePath("settings.ini"), QSettings::IniFormat);
        services_.temporaryFilesDir = dir_.filePath("temp");
        services_.resourcesPath = dir_.filePath("resources").toStdString();
        services_.sessionId = "session-now";
        services_.currentLocale = [] {
            return std::string("en_US");
        };
        Apply();
    }
    ~TestServices() { Zantro::Varnel::ApplicationServices::Set({}); }

    Zantro::Varnel::ApplicationServices& Services() { return services_; }
    // Makes changes to Services() current.
    void Apply() { Zantro::Varnel::ApplicationServices::Set(services_); }
    QString Folder() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    Zantro::Varnel::ApplicationServices services_;
};
