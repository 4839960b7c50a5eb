# What the tests' scripts share: a failure with its reason, and a folder's listing to compare.

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# Every file below a folder with its size and time of change.
listing() {
    find "$1" -printf '%P %s %T@\n' | sort
}
