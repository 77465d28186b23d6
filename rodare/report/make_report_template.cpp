// Build step: turns the readable UTF-8 page template into the form the program ships, UTF-16LE
// with a byte-order mark and CR LF line ends.

#include <QFile>
#include <QString>
#include <QStringEncoder>
#include <cstdio>

#include "common/save_file.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "uso: make_report_template ENTRADA.html SAIDA.htm\n");
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "make_report_template: %s não pode ser lido\n", argv[1]);
        return 1;
    }
    QString text = QString::fromUtf8(in.readAll());
    text.remove(u'\r');
    text.replace(u'\n', QStringLiteral("\r\n"));

    QStringEncoder encoder(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    const QByteArray bytes = encoder.encode(text);
    if (const SaveResult saved = SaveBytes(QString::fromLocal8Bit(argv[2]), bytes); !saved) {
        std::fprintf(stderr, "make_report_template: %s não pode ser gravado\n%s\n", argv[2],
                     saved.failureLine().toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
