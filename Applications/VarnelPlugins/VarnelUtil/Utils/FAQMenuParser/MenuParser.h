#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <ConfStore/IParserConfigBase.h>

#include <QMenu>
#include <QObject>
#include <QPointer>

#include <string>

namespace Zantro::Varnel {

// Fills a menu with the link entries of a module's "FAQ-utf8-photo.json" and translates their
// titles again when the language changes. Each entry carries its link tag in the property
// "linkTag"; acting on it is the menu owner's business. GUI thread only.
class VARNELUTIL_EXPORT MenuParser : public QObject, public ConfStore::IParserConfigBase
{
    Q_OBJECT

public:
    // Parses at once; a configuration without entries hides the menu.
    MenuParser(QPointer<QMenu> menu, const std::string& module, QObject* parent);
    ~MenuParser() override;

    // Throws JsonException for a missing "actions" array or an incomplete entry.
    void Deserialize(const boost::intrusive_ptr<const PictureUtil::ISerializer>& root) override;
    void UpdateMenuHeaders();

private:
    QPointer<QMenu> menu_;
};

} // namespace Zantro::Varnel
