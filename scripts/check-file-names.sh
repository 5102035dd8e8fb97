#!/usr/bin/env bash
# Every file under src/ and tests/ is named in plain English. The names that
# stay Serbian (given by the game's design, or matched by stored files and
# scenes) are pinned in docs/glossary.md under "Pinned names"; a file name may
# contain them. Any other part of a name that is one of the Serbian words this
# code base has used (scripts/serbian-words.txt) fails the check.
# Usage: check-file-names.sh [ROOT]  (ROOT holds src/, tests/ and docs/glossary.md)
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="${1:-$(cd "$here/.." && pwd)}"
glossary="$root/docs/glossary.md"
words="$here/serbian-words.txt"
for f in "$glossary" "$words"; do
    [ -r "$f" ] || { echo "check-file-names: cannot read $f"; exit 2; }
done

# The pinned names: the first backticked name of each row of the "Pinned names" section.
pinned=$(awk '/^## /{on = ($0 ~ /^## Pinned names/)} on && /^\| `/' "$glossary" |
    sed -n 's/^| `\([A-Za-z0-9_]*\)`.*/\1/p')
[ -n "$pinned" ] || { echo "check-file-names: no pinned names found in $glossary"; exit 2; }

cd "$root" || exit 2
find src tests -type f -printf '%p\n' 2>/dev/null | sort |
    PINNED="$pinned" perl -e '
        my %serbian;
        open(my $w, "<", $ARGV[0]) or die "cannot read $ARGV[0]\n";
        while (<$w>) { s/#.*//; s/\s+//g; $serbian{lc $_} = 1 if length; }
        # Longest first, so a longer pinned name is taken out before a part of it.
        my @pinned = sort { length($b) <=> length($a) } split /\s+/, $ENV{PINNED};
        my $bad = 0;
        while (my $path = <STDIN>) {
            chomp $path;
            (my $stem = $path) =~ s{.*/}{};
            $stem =~ s/\..*//;
            $stem =~ s/\Q$_\E/ /g for @pinned;
            for my $part (split /[^A-Za-z]+|(?<=[a-z])(?=[A-Z])|(?<=[A-Z])(?=[A-Z][a-z])/, $stem) {
                next unless length $part;
                if ($serbian{lc $part}) {
                    print "$path: \"$part\" is Serbian; name the file in English, or pin the name in docs/glossary.md\n";
                    $bad = 1;
                }
            }
        }
        exit $bad;
    ' "$words"
