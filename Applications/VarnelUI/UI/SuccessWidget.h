#pragma once

#include <VarnelUI/VarnelUIExport.h>

#include <QUrl>
#include <QWidget>

#include <map>
#include <memory>
#include <string>

namespace Zantro::Varnel {

// The share dialog's page after a successful post: a button that opens the post, one that shows
// the copy saved in the pictures folder, and an error line when that copy failed. Records which
// buttons were used, for the dialog's statistics.
class VARNELUI_EXPORT SuccessWidget : public QWidget
{
public:
    explicit SuccessWidget(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~SuccessWidget() override;

    // path: the copy in the pictures folder, empty for none; error: untranslated, empty for none.
    void SetResult(const QUrl& url, const QString& path, const QString& error);
    std::map<std::string, std::string> GetStatistics() const;

    // Opens only a page of the service (https on its own host); any other address is ignored.
    void OpenPost();
    void OpenFolder();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Varnel
