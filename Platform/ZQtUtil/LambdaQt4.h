#pragma once

#include <ZQtUtil/ZQtUtilExport.h>

#include <QObject>

#include <functional>

namespace Zantro::Util {

// A slot object for string-based connections (the objects connector): execute() runs the function.
class ZQTUTIL_EXPORT LambdaQt4 : public QObject
{
    Q_OBJECT

public:
    LambdaQt4(QObject* parent, std::function<void()> function);
    ~LambdaQt4() override;

public slots:
    void execute();

private:
    std::function<void()> function_;
};

} // namespace Zantro::Util
