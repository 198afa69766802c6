#!/usr/bin/env bash
# Computes the known-answer vectors in kat_vectors.txt with the openssl command line (run once; the file is
# kept as test data). Each line: cipher name, key, IV, plain bytes in hex, cipher bytes in hex.
set -euo pipefail
AES_KEY=OrvikRewardsKeyA
AES_IV=1029384756473829
DES_KEY=SaveSync
hexof() { printf '%s' "$1" | od -An -v -tx1 | tr -d ' \n'; }
row() {  # cipher key iv plain-hex [extra openssl options]
  local name=$1 key=$2 iv=$3 plainhex=$4; shift 4
  local out
  out=$(printf '%s' "$plainhex" | xxd -r -p | openssl enc "-$name" -K "$(hexof "$key")" -iv "$(hexof "$iv")" "$@" | od -An -v -tx1 | tr -d ' \n')
  echo "$name $key $iv ${plainhex:--} $out"
}
BOM=efbbbf
{
  echo "# openssl $(openssl version | cut -d' ' -f2): cipher key iv plain-hex cipher-hex ('-' is no bytes)"
  row aes-128-cbc $AES_KEY $AES_IV "${BOM}$(hexof a)"
  row aes-128-cbc $AES_KEY $AES_IV "${BOM}$(hexof 'thirteen char')"
  row aes-128-cbc $AES_KEY $AES_IV "${BOM}$(hexof '{"uid":"dev-1_com.elementlines.game","gameID":"com.elementlines.game"}')"
  row aes-128-cbc $AES_KEY $AES_IV "$(hexof '{"status":1,"error_msg":"","data":"ok"}')"
  row des-cbc $DES_KEY $DES_KEY "" -provider legacy -provider default
  row des-cbc $DES_KEY $DES_KEY "$(hexof 'SaveData')" -provider legacy -provider default
  row des-cbc $DES_KEY $DES_KEY "$(hexof '{"MMOUserData":{"mDataVersion":3}}')" -provider legacy -provider default
} > "$(dirname "$0")/kat_vectors.txt"
