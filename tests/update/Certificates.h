// SPDX-FileCopyrightText: 2026 The Brindock authors
// SPDX-License-Identifier: GPL-3.0-or-later

/// A certificate authority of the tests' own, and what it signed for "localhost" and 127.0.0.1. Nothing else trusts it;
/// its own key is gone. Good until 2126.
#pragma once

namespace Certificates {

inline constexpr auto Authority = "-----BEGIN CERTIFICATE-----\n"
                                  "MIIBnDCCAUGgAwIBAgIUD5dL5j2ulxhfhbJzd9h7mrUf8oUwCgYIKoZIzj0EAwIw\n"
                                  "IjEgMB4GA1UEAwwXQnJpbmRvY2sgdGVzdCBhdXRob3JpdHkwIBcNMjYxMTIyMDk0\n"
                                  "MjM5WhgPMjEyNjEwMjkwOTQyMzlaMCIxIDAeBgNVBAMMF0JyaW5kb2NrIHRlc3Qg\n"
                                  "YXV0aG9yaXR5MFkwEwYHKoZIzj0CAQYIKoZIzj0DAQcDQgAEKC5yqVhgLZkEMZUG\n"
                                  "qD8BBDqbY3gRkWyZB/qoIsh4eMSfRCw+Z8IScs0BpBRXVt6G+8OZeB55lkOfj11k\n"
                                  "5fIR6KNTMFEwHQYDVR0OBBYEFPExy/eH3/e609fPfj070lxVf0kPMB8GA1UdIwQY\n"
                                  "MBaAFPExy/eH3/e609fPfj070lxVf0kPMA8GA1UdEwEB/wQFMAMBAf8wCgYIKoZI\n"
                                  "zj0EAwIDSQAwRgIhAPmeHPEJcanRHN1JuN5ChmwaaSsCr0nSUSxMEHLHNmtpAiEA\n"
                                  "grqd2dw8k3Hd66IRTfBrDf6cmpC0c/XgxNdjyVeJAS4=\n"
                                  "-----END CERTIFICATE-----\n";

inline constexpr auto Server = "-----BEGIN CERTIFICATE-----\n"
                               "MIICkzCCAjigAwIBAgIUVilGH42xxDp0eKhYxBrZfiZdVggwCgYIKoZIzj0EAwIw\n"
                               "IjEgMB4GA1UEAwwXQnJpbmRvY2sgdGVzdCBhdXRob3JpdHkwIBcNMjYxMTIyMDk0\n"
                               "MjM5WhgPMjEyNjEwMjkwOTQyMzlaMBQxEjAQBgNVBAMMCWxvY2FsaG9zdDCCASIw\n"
                               "DQYJKoZIhvcNAQEBBQADggEPADCCAQoCggEBAKlpJdcSzcZCYb6XR3Xo1XGaDgmN\n"
                               "+MLutRtQElixC8rR7k2n+ulmFQFM2+BItsha3QUUr9koMZe31XTf6LDLoW+mFGvD\n"
                               "Lf5+FQdVDV8vRvXc7xhgxtSxD87y6Q5RRKshmy+ZKWGRGor1gHguiWMaF6IRNGUf\n"
                               "ieClCzGegvmUws6GXklWlFV3cWyLV2A1WCAznIkulN67u/tTcRReZlZP8whhVOV1\n"
                               "eMcFawAejeOUV+14g4/d+i84PryLqxI852ilpRDjppcdeSdgZIaHZ4IsIOM5tVaU\n"
                               "VyVi5NW/51fI7LNGvXkuJybUNgzVjSlBqVmqSxC9K3ebT5v1885j3Xxt59kCAwEA\n"
                               "AaOBjDCBiTAaBgNVHREEEzARgglsb2NhbGhvc3SHBH8AAAEwCQYDVR0TBAIwADAT\n"
                               "BgNVHSUEDDAKBggrBgEFBQcDATALBgNVHQ8EBAMCBaAwHQYDVR0OBBYEFF0RsOYo\n"
                               "FFDm29NIvb49MsEZzW4aMB8GA1UdIwQYMBaAFPExy/eH3/e609fPfj070lxVf0kP\n"
                               "MAoGCCqGSM49BAMCA0kAMEYCIQCWqlTtIkm0yycj6kRlHbwumDXFbI5Nc2IrkTZd\n"
                               "xtOGrgIhAIw1UIsYKKVtQ0PlzUKHz/9Tg6eiNhnCD/iz3EkMmUNE\n"
                               "-----END CERTIFICATE-----\n";

inline constexpr auto ServerKey = "-----BEGIN PRIVATE KEY-----\n"
                                  "MIIEvgIBADANBgkqhkiG9w0BAQEFAASCBKgwggSkAgEAAoIBAQCpaSXXEs3GQmG+\n"
                                  "l0d16NVxmg4JjfjC7rUbUBJYsQvK0e5Np/rpZhUBTNvgSLbIWt0FFK/ZKDGXt9V0\n"
                                  "3+iwy6FvphRrwy3+fhUHVQ1fL0b13O8YYMbUsQ/O8ukOUUSrIZsvmSlhkRqK9YB4\n"
                                  "LoljGheiETRlH4ngpQsxnoL5lMLOhl5JVpRVd3Fsi1dgNVggM5yJLpTeu7v7U3EU\n"
                                  "XmZWT/MIYVTldXjHBWsAHo3jlFfteIOP3fovOD68i6sSPOdopaUQ46aXHXknYGSG\n"
                                  "h2eCLCDjObVWlFclYuTVv+dXyOyzRr15Licm1DYM1Y0pQalZqksQvSt3m0+b9fPO\n"
                                  "Y918befZAgMBAAECggEAAgKC1endshfwg+vUh7QS8C2VNAzQojNlx6SsCwxSqP3T\n"
                                  "l21CP0mcPy8zvpXuQTM+wwQrT+a3q+ac7C2J26sWx7XPMTYYEhhZ1IPwTCxJ6bnM\n"
                                  "xlvDkBtnphtgo3BYYbVc23Q0NvmbOIHQG9zleV0CYcRVfEui/ZzHpLeOMzrOEtgl\n"
                                  "R/105PJP+oeWNRqP+ACZQlFhbDzjF6uP5yD/SsINhqOXnRUykiW3T38upTdaFjhq\n"
                                  "isohjP3fPnpsPY1yj2RlS6Gn4ZmHhjeTYGIkVNJ6xt0ntiuoh1z/6prcGguaFKju\n"
                                  "lLrCc5Zox/Dt0eUDNlFuRSSZXfibzKTDP/hKTpj5AQKBgQDmAplmoCnJsdz2ryLG\n"
                                  "4u8R+Pzeyh4BnJw+1uy/6wC1FghWXzgaDumv+ZGoeHHILLK4nPQG1kFcvZLIjMBO\n"
                                  "7vBH8x+HJT0mqboqhkDMpwDE3Jl3G1H8UyKZzmKFx+DGcz9/xiOGQJG0B2eGo6qc\n"
                                  "jz//zaYfspSxWNadTm+WZD+VmQKBgQC8jZ3FsZ0IFwRmuGRdXAgJMP3wJ/DB7JNy\n"
                                  "jCuLK9A39PFbz+RBIwYDZI5+4ya9/YUr2SytqyPp8pHrQUSVkJtKVuiqo0t0pxps\n"
                                  "uH2vcly3SFX4Ui+FdBLDVspMWyh6dGBkK3BPdTRkmgWQYBwJOX5Zj4WCceVGGhvq\n"
                                  "bQIuG4vMQQKBgEMlZxrqjshuwA7TuddN0HTytv9jCbd2vLYrkBnGxQIYWH6+dWZG\n"
                                  "DDpvJPKFltHVGqeCSkrkqVglj4A0dr+USVj3xLBzUpLC4bIgVzJnXnYZ4ENBGoIK\n"
                                  "0wMLmP9tBlVot5TZhu1eVCq2LqbDiL8Doq9OnbyLKZVMVfq+Nx00TsuhAoGBAIsY\n"
                                  "BV2Daw4+vJZyTEe6zorJQ2tYa3kDZrpHwQ+HoLDG1w4dzIpopdT250+fjkL1tLnm\n"
                                  "Gdl7uKCquw5LNacH6Cbs+fJ3SACkDRBLARzeRptGl3T6W+gc+oJzkgTF8pRzKXB7\n"
                                  "wvw6wA2+uYAKBmSfrx+uipTyJGqUdCd5hvQwie6BAoGBAKvxxLtaC5lGLCYpqT+q\n"
                                  "rlUXTDzzbbDxyy8BVVd/90DIfSzkALMTg/DIxc5zI74zasm9DBCbZ015NkVnbjvZ\n"
                                  "+XCOzk5ruGHzeuu4wJoejluhJv2RptXz4q44srCnmGr/LLyWuaUyeufpn1JLfESK\n"
                                  "XJBRaRK6VE+SeIlbqfaC80GH\n"
                                  "-----END PRIVATE KEY-----\n";

} // namespace Certificates
