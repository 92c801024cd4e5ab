// SPDX-License-Identifier: MIT
// Build tool: writes the logo scaled to the icon sizes the desktop wants.
// Usage: lumivar_scale_icon SOURCE.png OUTPUT_FOLDER NAME SIZE...
// Each size lands as OUTPUT_FOLDER/<size>x<size>/apps/NAME.png, the hicolor theme's layout.
#include <QDir>
#include <QImage>
#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s SOURCE.png OUTPUT_FOLDER NAME SIZE...\n", argv[0]);
        return 2;
    }
    const QImage source(QString::fromLocal8Bit(argv[1]));
    if (source.isNull()) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    const QDir out(QString::fromLocal8Bit(argv[2]));
    const QString name = QString::fromLocal8Bit(argv[3]);
    for (int i = 4; i < argc; ++i) {
        const int size = QByteArray(argv[i]).toInt();
        const QString folder = QStringLiteral("%1x%1/apps").arg(size);
        if (size <= 0 || !out.mkpath(folder))
            return 1;
        const QImage scaled =
            source.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (!scaled.save(out.filePath(folder + u'/' + name + QStringLiteral(".png"))))
            return 1;
    }
    return 0;
}
