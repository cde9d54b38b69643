#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <QObject>
#include <QString>

#include <memory>

namespace Zantro::Varnel {

// The status messages a long operation shows, read per tool and locale from the downloadable
// "progress_bar_messages.json": first the active tool's messages in random order, then those mixed
// with the general ones, reshuffled at each pass. GUI thread only.
// The active tool is asked for once, when the helper is made, and then followed through the tool
// activations: the messages are wanted while long work holds the image, which the answer would
// wait for.
class VARNELUTIL_EXPORT StatusMessageHelper : public QObject
{
    Q_OBJECT
public:
    StatusMessageHelper();
    ~StatusMessageHelper() override;

    // The next message, or an empty text when there is none.
    QString NextMessage();
    // The next message starts a fresh shuffle from the first one.
    void Rewind();

    // Where the message file is read from.
    static QString ConfigPath();

signals:
    // Asks for the active tool; id stays -1 when nobody answers.
    void getToolId(int& id);

private slots:
    void OnChangeTool(int toolId);

private:
    class Impl;
    std::shared_ptr<Impl> d;
};

} // namespace Zantro::Varnel
