/*
 * Gives each newly constructed requester a random UUID as its identity; the defaulted copy
 * operations carry it over, so a copy compares equal to its source.
 */
#include "IValidationRequester.h"

#include <QUuid>

namespace Zantro::Varnel {

QString GenerateUuid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

IValidationRequester::IValidationRequester() : id_(GenerateUuid()) {}

IValidationRequester::IValidationRequester(const IValidationRequester& other) = default;

IValidationRequester& IValidationRequester::operator=(const IValidationRequester& other) = default;

IValidationRequester::~IValidationRequester() = default;

} // namespace Zantro::Varnel
