#include <QTest>
class TestVisibilityKeys : public QObject { Q_OBJECT private slots: void none() {} };
QTEST_MAIN(TestVisibilityKeys)
#include "TestVisibilityKeys.moc"
