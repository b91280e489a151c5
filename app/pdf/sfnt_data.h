#pragma once

#include <QByteArrayView>

// Big-endian reads from a font table; out-of-range reads give 0, so a
// damaged table yields wrong numbers rather than a crash.
namespace report::sfnt {

inline quint16 u16(QByteArrayView t, qsizetype at)
{
    if (at < 0 || at + 2 > t.size())
        return 0;
    return quint16((quint8(t[at]) << 8) | quint8(t[at + 1]));
}
inline qint16 s16(QByteArrayView t, qsizetype at) { return qint16(u16(t, at)); }
inline quint32 u32(QByteArrayView t, qsizetype at) { return (quint32(u16(t, at)) << 16) | u16(t, at + 2); }

} // namespace report::sfnt
