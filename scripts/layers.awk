# Reports each include that points against the layers. A layer includes itself and those of a lower rank.

BEGIN {
  rank["qaz"] = 1
  rank["vexa/common"] = 2
  rank["vexa/device"] = 3
  rank["vexa/widgets"] = rank["vexa/sequencer"] = 4
  rank["vexa/boards"] = 5
  rank["vexa/setup"] = 6
  rank["vexa/vexa.h"] = 7
  rank["sim"] = 8
  rank["tests"] = rank["examples"] = 9
  rank["benchmarks"] = 10
}

function layer_of(path,    names) {
  sub(/^src\//, "", path)
  split(path, names, "/")
  return names[1] == "vexa" ? names[1] "/" names[2] : names[1]
}

function report(problem) {
  print FILENAME ":" FNR ": " problem
  failed = 1
}

FNR == 1 {
  layer = layer_of(FILENAME)
  if (!(layer in rank)) {
    report("belongs to no layer")
    nextfile
  }
}

/^#include ["<]/ {
  header = substr($2, 2, length($2) - 2)
  included = layer_of(header)
  if (!(included in rank)) {
    if ($2 ~ /^"/) report(header " is not included by its full path")
  } else if (included != layer && rank[included] >= rank[layer]) {
    report(layer " may not include " header)
  }
}

END { exit failed }
