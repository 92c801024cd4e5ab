// SPDX-License-Identifier: MIT
// The fuzz targets' checks, run on every seed in tests/data/fuzz, so that each seed (and every
// crash a fuzz run ever finds, saved there) stays a regression test of the normal build.
#include <QDir>
#include <QTest>
#include <cstdint>

extern "C" int lumivarFuzzPrefs(const uint8_t* data, size_t size);
extern "C" int lumivarFuzzManifest(const uint8_t* data, size_t size);
extern "C" int lumivarFuzzScenes(const uint8_t* data, size_t size);

class TestFuzzSeeds : public QObject {
    Q_OBJECT
private slots:
    void seeds_data();
    void seeds();
};

void TestFuzzSeeds::seeds_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("path");
    for (const char* target : {"prefs", "manifest", "scenes"}) {
        const QDir dir(QStringLiteral(LUMIVAR_TEST_DATA "/fuzz/") + QString::fromUtf8(target));
        const QStringList files = dir.entryList(QDir::Files);
        QVERIFY2(!files.isEmpty(), target);
        for (const QString& file : files)
            QTest::addRow("%s/%s", target, qPrintable(file))
                << QString::fromUtf8(target) << dir.filePath(file);
    }
}

void TestFuzzSeeds::seeds()
{
    QFETCH(QString, target);
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.constData());
    // The checks abort on a broken invariant.
    const auto check = target == u"prefs"      ? lumivarFuzzPrefs
                       : target == u"manifest" ? lumivarFuzzManifest
                                               : lumivarFuzzScenes;
    QCOMPARE(check(data, size_t(bytes.size())), 0);
}

QTEST_GUILESS_MAIN(TestFuzzSeeds)
#include "TestFuzzSeeds.moc"
