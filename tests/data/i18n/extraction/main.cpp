// Every short and long form, as an application writes them.
void texts(int count, const char *name)
{
    vyi18n("Plain");
    vyi18n("Hello, %1!", name);
    // i18n: shown in the title bar
    vyi18nc("@title:window", "Settings");
    vyi18np("One file", "%1 files", count);
    vyi18ncp("search", "One match", "%1 matches", count);
    vyi18nd(nullptr, "Long form");
    vyi18ndc(nullptr, "menu", "Long form");
    vyi18ndp(nullptr, "One dog", "%1 dogs", count);
    vyi18ndcp(nullptr, "pets", "One cat", "%1 cats", count);
    tr("Not ours");
}
