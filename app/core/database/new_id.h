#pragma once

#include <QUuid>

// A fresh random (version 4) UUID in its canonical lower-case text form.
inline QString newId() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }
