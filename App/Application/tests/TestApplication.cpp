/*
 * Creates the one Application of the test run on first use, together with a temporary folder that
 * holds everything it writes. The environment is redirected first, then the log and the edition
 * file are written, and only then is the application constructed, since it reads them. Later calls
 * return the same object.
 */
#include "TestApplication.h"

#include <AppBase/CustomizationManager.h>
#include <Interfaces/IObjectsConnectorID.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

namespace Zantro::App::Testing {

namespace {

QTemporaryDir& Root()
{
    // Created at the first call, which comes before TMPDIR is redirected below, and removed with
    // its content when the process ends.
    static QTemporaryDir root;
    return root;
}

void Write(const QString& path, const QByteArray& text)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(text);
}

} // namespace

QString RunFolder()
{
    return Root().path();
}

QString LogFile()
{
    return RunFolder() + "/urls.log";
}

QString EditionFile()
{
    return RunFolder() + "/edition.ini";
}

Application& TestApplication()
{
    static Application* application = [] {
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "TMPDIR", "XDG_RUNTIME_DIR", "HOME"}) {
            const QString folder = RunFolder() + '/' + name;
            QDir().mkpath(folder);
            // A runtime directory must be accessible to its owner only, and Qt complains about
            // wider permissions.
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            setenv(name, QFile::encodeName(folder).constData(), 1);
        }
        Write(LogFile(), "kept line\n");
        Write(EditionFile(), "GetProductId=solvari-test\nGetProductName=Solvari\nGetModuleName=solvari\n"
                             "GetOrganizationName=Zantro\nGetProductSettingsId=SolvariTest\n"
                             "GetProductVersion=2.3\n[Urls]\nHELP_URL_menu=https://help.example/\n"
                             "THANK_FOR_INSTALL_URL=https://thanks.example/?a=1\n"
                             "[Urls/de_DE]\nHELP_URL_menu=https://help.example/de\n");
        // The application keeps references to argc and argv for its whole life, so they and the
        // strings they point to are static and not locals of this lambda.
        static QByteArray logOption = "--test-log-urls=" + QFile::encodeName(LogFile());
        static char program[] = "ApplicationTests";
        static char ssl[] = "--ssl-enable";
        static char* argv[] = {program, ssl, logOption.data(), nullptr};
        static int argc = 3;
        Application::AppContext context;
        context.createInstanceMutex = false;
        auto* created = new Application(argc, argv, context);
        // Exceptions caught by the application are reported under this id, the same one a test
        // registers its receiver with.
        created->SetErrorEventId(Varnel::VarnelInt::IObjectsConnectorID::THROW);
        created->SetCustomizationManager(std::make_shared<CustomizationManager>(ioPath(EditionFile().toStdString())),
                                         false);
        return created;
    }();
    return *application;
}

} // namespace Zantro::App::Testing
