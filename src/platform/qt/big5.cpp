// Lines in the lists and files are Big5 bytes; the windows show them as text.
#include "big5.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

namespace dxfcut {

QString fromBig5(const std::string& bytes)
{
    // Most lines are plain ASCII, which every encoding reads alike.
    const bool ascii =
        std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii)
        return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QStringDecoder decoder("Big5");
    if (!decoder.isValid())
        return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
    return decoder(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

std::string toBig5(const QString& text)
{
    QStringEncoder encoder("Big5");
    if (!encoder.isValid())
        return text.toLatin1().toStdString();
    const QByteArray bytes = encoder(text);
    return bytes.toStdString();
}

} // namespace dxfcut
