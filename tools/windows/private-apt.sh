# Sourced by the scripts beside it.
source "$(dirname "${BASH_SOURCE[0]}")/../common.sh"

# use_private_apt ARCHITECTURE SOURCE...: points apt at sources, lists and a cache of our own in the current folder,
# which leaves the machine's alone. Each source is a type and a suite, such as "deb-src bookworm".
use_private_apt() {
    local architecture=$1 mirror source
    shift

    mirror=$(apt-get indextargets --no-release-info --format '$(RELEASE) $(REPO_URI)' \
        | awk '$1 == "bookworm" && !found++ { print $2 }')
    [[ $mirror ]] || fail "apt has no source for Debian 12"

    mkdir -p apt/{lists,cache/archives}/partial
    touch apt/status

    for source; do
        echo "${source% *} [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror ${source#* } main"
    done >apt/sources.list

    cat >apt/config <<END
APT::Architecture "$architecture";
APT::Architectures { "$architecture"; };
APT::Sandbox::User "$(id -un)";
Dir::Etc::SourceList "$PWD/apt/sources.list";
Dir::Etc::SourceParts "-";
Dir::State::Lists "$PWD/apt/lists";
Dir::State::Status "$PWD/apt/status";
Dir::State::extended_states "$PWD/apt/extended_states";
Dir::Cache "$PWD/apt/cache";
Debug::NoLocking "true";
END

    export APT_CONFIG=$PWD/apt/config
    apt-get -qq update
}

# Moves into a folder that disappears when the script ends.
enter_scratch_folder() {
    mkdir -p "$QUORRIX_CACHE_DIR"
    scratch=$(mktemp -d "$QUORRIX_CACHE_DIR/scratch.XXXXXX")
    trap 'rm -rf "$scratch"' EXIT
    cd "$scratch"
}
