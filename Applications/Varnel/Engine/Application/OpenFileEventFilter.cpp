/*
 * Keeps the last openable file the system asked for and also announces it, so a request is not
 * lost if nobody listens yet: TakeFile fetches it later.
 */
#include "OpenFileEventFilter.h"

#include <FormatHelper/FormatHelperQt.h>
#include <Interfaces/IObjectsConnectorID.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QFileOpenEvent>

namespace Zantro::Varnel {

OpenFileEventFilter::OpenFileEventFilter(QObject* parent) : QObject(parent)
{
    Util::ObjectsConnector::RegisterEmitter(VarnelInt::IObjectsConnectorID::OPEN_FILE, this,
                                            &OpenFileEventFilter::openFile, false);
}

// The swap leaves the member empty, so a second call returns an empty string until another file
// arrives.
QString OpenFileEventFilter::TakeFile()
{
    QString taken;
    taken.swap(file_);
    return taken;
}

void OpenFileEventFilter::SetFile(const QString& path)
{
    file_ = path;
}

bool OpenFileEventFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::FileOpen)
        return QObject::eventFilter(watched, event);
    const QString path = static_cast<QFileOpenEvent*>(event)->file();
    if (PictureUtil::FormatHelperQt::CanOpenFile(path, true)) {
        // Stored before the signal, so a directly connected slot can already take it.
        SetFile(path);
        emit openFile(path);
    }
    // Refused files stop here too: nothing else should act on them.
    return true;
}

} // namespace Zantro::Varnel
