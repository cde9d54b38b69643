// Prints the login page address that the process's protocol opens, so that a test can see which
// deployment settings the library read when it was loaded.
#include "SocialApplication.h"

#include <VarnelUI/UI/SocialIntegration.h>

#include <ShareProtocol/FacebookProtocol.h>

#include <QTimer>

#include <cstdio>

int main()
{
    Zantro::Varnel::Testing::SocialApplication application;
    Zantro::Social::FacebookProtocol* protocol = Zantro::Varnel::SocialIntegration::facebookProtocol();
    protocol->setBrowserOpener([](const QUrl& url) {
        std::printf("%s\n", url.toEncoded().constData());
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return true;
    });
    protocol->login({}, [](Zantro::Social::OperationId, Zantro::Social::RequestResult) { QCoreApplication::quit(); });
    QTimer::singleShot(10000, qApp, &QCoreApplication::quit);
    return application.exec();
}
