#pragma once

#include <VarnelUI/Engine/Application/FileWatcher/FileWatcherBase.h>

#include <QObject>

namespace Zantro::Varnel {

// Shows the list of files that a sibling application sends over the inter-process link, in the
// platform's path form. It reads no folder and never offers deletion.
class VARNELUI_EXPORT FileWatcherList : public QObject, public FileWatcherBase
{
    Q_OBJECT

public:
    FileWatcherList();
    ~FileWatcherList() override;

    void Update(bool force) override;
    bool NotifyFileSaved(const QString& path) override;
    bool CanDeleteFiles(const QString& path) const override;
    bool CanDeleteFile(const QString& path) const override;

private slots:
    void OnFileListReceived(const QStringList& list);
    // The sibling added `added` next to `reference`.
    void OnSendFile(const QString& reference, const QString& added);

private:
    // The list was replaced or extended and not yet announced.
    bool listChanged = false;
};

} // namespace Zantro::Varnel
