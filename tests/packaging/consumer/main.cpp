#include <vyconfiggroup.h>
#include <vylocalizedstring.h>
#include <vyprefpanesversion.h>
#include <vysharedconfig.h>

#include <QApplication>
#include <QTextStream>

// Links both libraries, reads back a value through the configuration store and
// prints the version: proof that headers, libraries and package files fit together.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    VyConfigGroup group(VySharedConfig::openConfig(QStringLiteral("consumerrc")), QStringLiteral("General"));
    group.writeEntry(QStringLiteral("Answer"), 42);
    const int answer = group.readEntry(QStringLiteral("Answer"), 0);
    const QString text = vyi18nd("vyprefpanes5", "Default").toString();
    QTextStream(stdout) << "VyPrefPanes " << VyPrefPanes::versionString() << ' ' << answer << ' ' << text << '\n';
    return answer == 42 && !text.isEmpty() ? 0 : 1;
}
