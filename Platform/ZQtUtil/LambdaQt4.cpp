/*
 * Holds a function and runs it each time execute() is invoked; an empty function is skipped.
 */
#include "LambdaQt4.h"

namespace Zantro::Util {

LambdaQt4::LambdaQt4(QObject* parent, std::function<void()> function) : QObject(parent), function_(std::move(function))
{}

LambdaQt4::~LambdaQt4() = default;

void LambdaQt4::execute()
{
    if (function_)
        function_();
}

} // namespace Zantro::Util
