#!/usr/bin/env bash
# Every C++ identifier under src/, tests/, bench/ and tools/ is plain English, except the names
# the game's design gives and the names stored files and scenes depend on, which
# scripts/design-names.txt lists. Comments and string, character and raw string
# literals are skipped (object names, keys and log lines are texts, not names).
# Each identifier is split at underscores, digits and camelCase humps; a part
# that is one of the Serbian words this code base has used
# (scripts/serbian-words.txt) fails the check unless the identifier is listed,
# or the Serbian part lies inside a listed name marked to be used as part of a
# longer name (a class or object name: `kOdbrojavanjeName`, `PitanjeTests`).
# Usage: check-identifier-names.sh [ROOT]  (ROOT holds src/, tests/, bench/, tools/ and
# scripts/design-names.txt; the word list is the one beside this script)
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="${1:-$(cd "$here/.." && pwd)}"
allowed="$root/scripts/design-names.txt"
words="$here/serbian-words.txt"
for f in "$allowed" "$words"; do
    [ -r "$f" ] || { echo "check-identifier-names: cannot read $f"; exit 2; }
done

cd "$root" || exit 2
folders=()
for folder in src tests bench tools; do [ -d "$folder" ] && folders+=("$folder"); done
find "${folders[@]}" -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.cc' -o -name '*.inl' \) \
    -print0 2>/dev/null | sort -z |
    perl -0 -e '
        my ($wordsFile, $allowedFile) = @ARGV;
        my (%serbian, %whole, @parts);
        local $/ = "\n";
        open(my $w, "<", $wordsFile) or die "cannot read $wordsFile\n";
        while (<$w>) { s/#.*//; s/\s+//g; $serbian{lc $_} = 1 if length; }
        open(my $list, "<", $allowedFile) or die "cannot read $allowedFile\n";
        while (<$list>) {
            s/#.*//; s/\s+//g;
            next unless length;
            if (s/\*$//) { push @parts, $_; }
            $whole{$_} = 1;
        }
        # Longest first, so a longer listed name is taken out before a part of it.
        @parts = sort { length($b) <=> length($a) } @parts;
        # A part-name counts where it starts and ends a word of the identifier: a
        # capital starts a word anywhere, a small letter only at the start or
        # after a digit or underscore; a small letter after it would go on the word.
        my $partsRe = join("|", (map { /^[a-z]/ ? "(?<![A-Za-z])\Q$_\E" : "\Q$_\E" } @parts), "(?!)");
        $partsRe = qr/(?:$partsRe)(?![a-z])/;

        my %verdict;  # identifier -> the Serbian word that flags it, or ""
        sub Flag {
            my ($id) = @_;
            return "" if $whole{$id};
            (my $rest = $id) =~ s/$partsRe/_/g;
            for my $part (split /[^A-Za-z]+|(?<=[a-z])(?=[A-Z])|(?<=[A-Z])(?=[A-Z][a-z])/, $rest) {
                return $part if length $part && $serbian{lc $part};
            }
            return "";
        }

        my $bad = 0;
        $/ = "\0";
        while (my $path = <STDIN>) {
            chomp $path;
            open(my $h, "<", $path) or next;
            my $text = do { local $/; <$h> };
            close $h;
            $text =~ s{(?:u8|u|U|L)?R"([^(\s]{0,16})\(.*?\)\1"|//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|(?<![0-9A-Za-z_])\x27(?:\\.|[^\x27\\\n])*\x27}{ }gs;
            my %seen;
            for my $id ($text =~ /(?<![0-9A-Za-z_])([A-Za-z_][A-Za-z0-9_]*)/g) {
                next if $seen{$id}++;
                $verdict{$id} //= Flag($id);
                next unless length $verdict{$id};
                print "$path: $id: \"$verdict{$id}\" is Serbian; name it in English, or list a name the design gives in scripts/design-names.txt\n";
                $bad = 1;
            }
        }
        exit $bad;
    ' "$words" "$allowed"
