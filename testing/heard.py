"""Numbers as a pupil hears them and writes them down."""


def written(heard):
    """What a panel shows, written back from what a screen reader hears of it: signs are heard in
    words ("マイナス マイナス3 たす マイナス5" is "--3+-5")."""
    for word, sign in (("プラス", "+"), ("マイナス", "-"), ("たす", "+"), ("ひく", "-")):
        heard = heard.replace(word, sign)
    return heard.replace(" ", "")


def in_words(number):
    return ("マイナス%d" % -number) if number < 0 else str(number)


def typed(number):
    """The X key names that type the number."""
    return ["minus" if c == "-" else c for c in str(number)]
