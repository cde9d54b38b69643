#pragma once

#include <AppTools/AbstractHandler.h>

#include <functional>

class QAction;
class QUrl;

namespace Zantro::App {

// Opens, when an action with a "linkTag" is triggered, the address the resolver gives for the URL
// key named by the tag. Only web and mail addresses are opened; an empty one opens nothing.
class APPTOOLS_EXPORT LinksActionHandler : public AbstractHandler
{
    Q_OBJECT

public:
    using LinkResolver = std::function<QString(const QString& keyName)>;
    // Opens an address; the default hands it to the desktop's browser.
    using LinkOpener = std::function<bool(const QUrl&)>;

    explicit LinksActionHandler(QObject* parent = nullptr);
    ~LinksActionHandler() override;

    void setLinkResolver(LinkResolver resolver);
    void setLinkOpener(LinkOpener opener);

    QStringList tags() const override;
    bool handle(QObject* object) override;
    void update() override {}

private:
    void Open(const QAction* action) const;

    LinkResolver resolver_;
    LinkOpener opener_;
};

} // namespace Zantro::App
