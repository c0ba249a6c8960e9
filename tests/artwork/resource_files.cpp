#include "resource_files.h"

#include "bmp_file.h"

#include <QDir>
#include <QFile>

QByteArray ReadResource(const QString& name) {
    QFile file(QDir(TUMBIKI_RESOURCES_DIR).filePath(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QImage LoadSheet(const QString& name) {
    return DecodeBmp(ReadResource(name)).value_or(QImage());
}
